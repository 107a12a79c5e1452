/*
 * Lets the user choose one of five substrates and enter its average depth. The members hold the
 * choice as a code from 0 to 4 and the depth in the display unit, while the document's record
 * keeps the depth in metres. UpdateData carries values between widgets and members; LoadFromTank
 * and CommitToTank carry them between members and record. A click reads the typed depth first,
 * because SetSubstrate then rewrites the whole page from the members.
 */
#include "wizard/PropPage3.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Units.h"
#include "wizard/DataExchange.h"
#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"
#include "wizard/TankPropSheet.h"

namespace {

// Applies to the number as typed, in whichever length unit is shown; it is not converted when the
// unit changes.
constexpr double MaxDepth = 10000.0;

// Indexed by substrate code, so the order must match the radio buttons in the constructor. A sixth
// entry would also need a button and a wider range check in SetSubstrate.
const char *const SubstrateHints[] = {
    "This is a large grain gravel.",
    "This is a medium grain gravel.",
    "This is a fine grain gravel.",
    "Sand is typically used in saltwater aquariums.",
    "Crushed coral is typically used in saltwater aquariums.",
};

const char *const DepthHint = "This is the average depth of the substrate in your tank. This value will "
                              "affect tank weight and the volume of water in the tank.";

} // namespace

CPropPage3::CPropPage3(CTankPropSheet *sheet)
    : CTankPage(QStringLiteral("3. Substrate"), sheet->Host(), sheet)
{
    setObjectName(QStringLiteral("propPage3"));

    auto *boxSubstrate = new QGroupBox(QStringLiteral("Su&bstrate Type:"), this);
    auto *substrateLayout = new QGridLayout(boxSubstrate);
    m_groupSubstrate = new QButtonGroup(this);
    const std::pair<const char *, const char *> buttons[] = {{"Lar&ge Diameter Rock", "radioLargeRock"},
                                                             {"&Medium Diameter Rock", "radioMediumRock"},
                                                             {"Sma&ll Diameter Rock", "radioSmallRock"},
                                                             {"S&and", "radioSand"},
                                                             {"&Crushed Coral", "radioCrushedCoral"}};
    // The loop index is both the button's id, which is the substrate code, and its place in the
    // grid: 2 goes to row 2, column 0, while 3 (Sand) starts the second column at row 0 and 4
    // follows at row 1.
    for (int i = 0; i < 5; ++i) {
        auto *radio = new QRadioButton(QString::fromLatin1(buttons[i].first), boxSubstrate);
        radio->setObjectName(QString::fromLatin1(buttons[i].second));
        m_groupSubstrate->addButton(radio, i);
        // The rocks in one column, the finer grains in the next.
        substrateLayout->addWidget(radio, i % 3, i / 3);
    }

    auto *labelDepth = new QLabel(QStringLiteral("Average Substrate &Depth:"), this);
    m_editDepth = new QLineEdit(this);
    m_editDepth->setObjectName(QStringLiteral("editDepth"));
    labelDepth->setBuddy(m_editDepth);
    m_labelDepthUnit = new QLabel(QStringLiteral("inches"), this);
    m_labelDepthUnit->setObjectName(QStringLiteral("labelDepthUnit"));
    QLabel *hint = CreateHintBox();
    // Targets are sheet positions counted from 0. This page is at 2, so Next leads to 3 and Prev
    // to 1.
    QPushButton *next = CreatePageButton(QStringLiteral("&Next >>"), QStringLiteral("buttonNext"), 3);
    QPushButton *prev = CreatePageButton(QStringLiteral("<< &Prev"), QStringLiteral("buttonPrev"), 1);

    auto *depth = new QHBoxLayout;
    depth->addWidget(labelDepth);
    depth->addWidget(m_editDepth, 1);
    depth->addWidget(m_labelDepthUnit);
    depth->addStretch(1);
    auto *navigation = new QHBoxLayout;
    navigation->addStretch();
    navigation->addWidget(prev);
    navigation->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(boxSubstrate);
    layout->addLayout(depth);
    layout->addStretch();
    layout->addWidget(hint);
    layout->addLayout(navigation);

    connect(m_groupSubstrate, &QButtonGroup::idClicked, this, &CPropPage3::OnSubstrateClicked);
    MoveInGroupOrder(m_groupSubstrate);
    // Emitted for the user's typing but not for setText, so showing a loaded depth does not mark
    // the document modified.
    connect(m_editDepth, &QLineEdit::textEdited, this, &CPropPage3::MarkModified);
    ShowHintOnFocus(m_editDepth, DepthHint);

    HoldValuesIn(Host().Units().length);
}

// The radio group comes before the depth, so a read that fails on the depth can already have taken
// in the selected substrate.
bool CPropPage3::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, saveAndValidate);
    dx.Radio(m_groupSubstrate, m_nSubstrate);
    dx.Text(m_labelDepthUnit, m_strDepthUnit);
    dx.Number(m_editDepth, m_dDepth, 0.0, MaxDepth);
    dx.Text(HintBox(), m_strHint);
    return dx.Succeeded();
}

// Sets the hint for the code held at first display, whether that is the default 0 or one loaded
// earlier.
void CPropPage3::OnInitDialog()
{
    SetSubstrate(m_nSubstrate);
}

// Ignores a code outside 0 to 4, which also keeps the index into SubstrateHints valid. Once the
// page is initialised, the refresh rewrites the depth edit as well, so a caller must have read
// typed text before.
void CPropPage3::SetSubstrate(int code)
{
    if (code < 0 || code > 4)
        return;
    m_strHint = QString::fromLatin1(SubstrateHints[code]);
    m_nSubstrate = code;
    if (m_bInitialized)
        UpdateData(false);
}

int CPropPage3::WantedUnit() const
{
    return Host().Units().length;
}

// Converts the held depth, not the text in the edit; the new number and unit label appear at the
// next UpdateData(false).
void CPropPage3::ConvertHeldValues(int from, int to)
{
    const CUnits units;
    m_dDepth = units.ConvertLength(m_dDepth, from, to);
    m_strDepthUnit = QString::fromLatin1(units.LengthLabel(to));
}

// Before the page is initialised this just stores the values, and OnInitDialog picks up the code
// from there.
void CPropPage3::LoadFromTank()
{
    const CTankInfo &tank = Host().Document().Tank();
    m_nSubstrate = tank.m_nSubstrate;
    m_dDepth = CUnits().LengthFromMeters(tank.m_dSubstrateDepth, Host().Units().length);
    if (m_bInitialized)
        UpdateData(false);
}

// The result tells whether the depth could be read, but the record is set either way from what the
// members hold.
bool CPropPage3::CommitToTank()
{
    const bool read = !m_bInitialized || UpdateData(true);
    // The copy keeps the geometry and temperature fields as they are, since SetTank is handed a
    // complete record.
    CTankInfo tank = Host().Document().Tank();
    tank.m_nSubstrate = m_nSubstrate;
    tank.m_dSubstrateDepth = CUnits().LengthToMeters(m_dDepth, Host().Units().length);
    Host().Document().SetTank(tank);
    return read;
}

void CPropPage3::OnSubstrateClicked(int code)
{
    // As on the Geometry page: a depth typed since the last read is taken
    // in first, and a depth that cannot be read refuses the click and stays
    // for the user to correct.
    if (!ReadBeforeClick(m_groupSubstrate, m_nSubstrate))
        return;
    // Compared with the record because the read may already have stored the clicked code in
    // m_nSubstrate. With 3 in the record, a click on 4 marks the document, while a click on 3 does
    // not.
    if (Host().Document().Tank().m_nSubstrate != code)
        MarkModified();
    SetSubstrate(code);
}
