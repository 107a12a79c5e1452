/*
 * Lets the user pick water type and wall material by radio button and shows the hint for the
 * choice set last. Three copies of each choice exist: the buttons, the held members and the
 * document's tank. A click updates the held member and rewrites the controls, LoadFromTank brings
 * the document's values in, and only CommitToTank writes them back. Both setters share one hint
 * string, so whichever runs last decides the text on show.
 */
#include "wizard/PropPage1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "wizard/DataExchange.h"
#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"
#include "wizard/TankPropSheet.h"

namespace {

// Indexed by water type code: the order must match the buttons made in the constructor, and the
// length the upper bound tested in SetWaterType.
const char *const WaterTypeHints[] = {
    "Freshwater is the most common type of water for an aquarium. Freshwater contains no salt. "
    "Reefwick uses a specific gravity of 1.000 for freshwater.",
    "Brackish water is found where the rivers meet the sea. It contains a mixture of fresh and salt "
    "water. Reefwick uses a specific gravity of 1.005 for brackish water.",
    "Saltwater tanks can be fish-only or reef tanks. They typically cost more and are kept by "
    "experienced aquarists. Reefwick uses a specific gravity of 1.021 for saltwater.",
};

const char *const MaterialHints[] = {
    "Glass is heavier than acrylic and has more distortion when viewing from an angle. However, it is "
    "cheaper and harder to scratch than acrylic.",
    "Acrylic is lighter than glass, and provides less distortion when viewing from an angle. However, "
    "it is more expensive and easier to scratch than glass.",
};

// Radio buttons in dialog order; a button's id in its group is its position.
QButtonGroup *MakeGroup(QWidget *page, QGroupBox *box,
                        const QList<std::pair<const char *, const char *>> &buttons)
{
    auto *group = new QButtonGroup(page);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < buttons.size(); ++i) {
        auto *radio = new QRadioButton(QString::fromLatin1(buttons[i].first), box);
        radio->setObjectName(QString::fromLatin1(buttons[i].second));
        // The id is given explicitly because QButtonGroup otherwise assigns negative ids, which
        // would match neither the codes nor the hint tables.
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    layout->addStretch();
    return group;
}

} // namespace

CPropPage1::CPropPage1(CTankPropSheet *sheet)
    : CTankPage(QStringLiteral("1. Type/Material"), sheet->Host(), sheet)
{
    setObjectName(QStringLiteral("propPage1"));

    auto *boxWater = new QGroupBox(QStringLiteral("&Type of Aquarium:"), this);
    m_groupWaterType = MakeGroup(this, boxWater,
                                 {{"F&reshwater", "radioFreshwater"},
                                  {"&Brackish", "radioBrackish"},
                                  {"&Sa&ltwater", "radioSaltwater"}});
    // Qt reads only the first "&" as a mnemonic marker; a screen reader
    // would say the second.
    m_groupWaterType->button(2)->setAccessibleName(QStringLiteral("Saltwater"));
    auto *boxMaterial = new QGroupBox(QStringLiteral("&Aquarium Material:"), this);
    m_groupMaterial = MakeGroup(this, boxMaterial, {{"&Glass", "radioGlass"}, {"A&crylic", "radioAcrylic"}});
    QLabel *hint = CreateHintBox();
    QPushButton *next = CreatePageButton(QStringLiteral("&Next >>"), QStringLiteral("buttonNext"), 1);
    QPushButton *prev = CreatePageButton(QStringLiteral("<< &Prev"), QStringLiteral("buttonPrev"), -1);

    auto *choices = new QHBoxLayout;
    choices->addWidget(boxWater, 1);
    choices->addWidget(boxMaterial, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(prev);
    buttons->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    // idClicked follows the user's clicks but not setChecked, so the writes made by
    // UpdateData(false) do not come back through these handlers and mark the document.
    connect(m_groupWaterType, &QButtonGroup::idClicked, this, &CPropPage1::OnWaterTypeClicked);
    connect(m_groupMaterial, &QButtonGroup::idClicked, this, &CPropPage1::OnMaterialClicked);
}

bool CPropPage1::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, saveAndValidate);
    dx.Radio(m_groupWaterType, m_nWaterType);
    dx.Radio(m_groupMaterial, m_nMaterial);
    dx.Text(HintBox(), m_strHint);
    // Radio and Text have no failing path, so for this page the result is true in both directions.
    return dx.Succeeded();
}

void CPropPage1::OnInitDialog()
{
    // Material goes first so that the water type's hint is the one left standing when the page
    // opens.
    SetMaterial(m_nMaterial);
    SetWaterType(m_nWaterType);
}

void CPropPage1::SetWaterType(int code)
{
    // Any other code, such as the -1 of a group with no checked button, leaves the hint, the held
    // value and the controls untouched.
    if (code < 0 || code > 2)
        return;
    m_strHint = QString::fromLatin1(WaterTypeHints[code]);
    m_nWaterType = code;
    if (m_bInitialized)
        UpdateData(false);
}

void CPropPage1::SetMaterial(int code)
{
    if (code < 0 || code > 1)
        return;
    m_strHint = QString::fromLatin1(MaterialHints[code]);
    m_nMaterial = code;
    if (m_bInitialized)
        UpdateData(false);
}

void CPropPage1::LoadFromTank()
{
    const CTankInfo &tank = Host().Document().Tank();
    // Both members are assigned directly, before any write to the controls: the setters would
    // ignore an unknown code, and each of them rewrites both groups. A water type of 7 is thus
    // held as it is and UpdateData(false) clears all three buttons.
    m_nWaterType = tank.m_nWaterType;
    m_nMaterial = tank.m_nMaterial;
    if (!m_bInitialized)
        return;
    UpdateData(false);
    SetWaterType(m_nWaterType);
    SetMaterial(m_nMaterial);
}

bool CPropPage1::CommitToTank()
{
    // Before initialization the controls are not read, and the values held from LoadFromTank are
    // committed as they stand.
    const bool read = !m_bInitialized || UpdateData(true);
    // SetTank takes a whole tank, so the commit starts from the document's current one to keep the
    // fields this page does not edit.
    CTankInfo tank = Host().Document().Tank();
    tank.m_nMaterial = m_nMaterial;
    SetMaterial(m_nMaterial);
    tank.m_nWaterType = m_nWaterType;
    SetWaterType(m_nWaterType);
    Host().Document().SetTank(tank);
    return read;
}

void CPropPage1::OnWaterTypeClicked(int code)
{
    // The comparison is with the last committed value. If the document holds 0, clicking 1 marks
    // it modified; clicking 0 again adds no mark, but does not take the first one back.
    if (Host().Document().Tank().m_nWaterType != code)
        MarkModified();
    SetWaterType(code);
}

void CPropPage1::OnMaterialClicked(int code)
{
    if (Host().Document().Tank().m_nMaterial != code)
        MarkModified();
    SetMaterial(code);
}
