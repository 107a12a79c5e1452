#include "sheet/TypeMaterialPage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/FieldReader.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

namespace {

const char *const WaterTypeHints[] = {
    QT_TRANSLATE_NOOP(
        "TypeMaterialPage",
        "Freshwater is the most common type of water for an aquarium. Freshwater contains no salt. "
        "Reefwick uses a specific gravity of 1.000 for freshwater."),
    QT_TRANSLATE_NOOP(
        "TypeMaterialPage",
        "Brackish water is found where the rivers meet the sea. It contains a mixture of fresh and salt "
        "water. Reefwick uses a specific gravity of 1.005 for brackish water."),
    QT_TRANSLATE_NOOP(
        "TypeMaterialPage",
        "Saltwater tanks can be fish-only or reef tanks. They typically cost more and are kept by "
        "experienced aquarists. Reefwick uses a specific gravity of 1.021 for saltwater."),
};

const char *const MaterialHints[] = {
    QT_TRANSLATE_NOOP(
        "TypeMaterialPage",
        "Glass is heavier than acrylic and has more distortion when viewing from an angle. However, it is "
        "cheaper and harder to scratch than acrylic."),
    QT_TRANSLATE_NOOP(
        "TypeMaterialPage",
        "Acrylic is lighter than glass, and provides less distortion when viewing from an angle. However, "
        "it is more expensive and easier to scratch than glass."),
};

// Radio buttons in dialog order; a button's id in its group is its position.
QButtonGroup *makeGroup(QWidget *page, QGroupBox *box,
                        const QList<std::pair<const char *, const char *>> &buttons)
{
    auto *group = new QButtonGroup(page);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < buttons.size(); ++i) {
        auto *radio = new QRadioButton(TypeMaterialPage::tr(buttons[i].first), box);
        radio->setObjectName(QString::fromLatin1(buttons[i].second));
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    layout->addStretch();
    return group;
}

} // namespace

TypeMaterialPage::TypeMaterialPage(TankSheet *sheet) : TankPage(tr("1. Type/Material"), sheet->host(), sheet)
{
    setObjectName(QStringLiteral("typeMaterialPage"));

    auto *boxWater = new QGroupBox(tr("&Type of Aquarium:"), this);
    m_waterTypeGroup = makeGroup(this, boxWater,
                                 {{QT_TR_NOOP("F&reshwater"), "radioFreshwater"},
                                  {QT_TR_NOOP("&Brackish"), "radioBrackish"},
                                  {QT_TR_NOOP("&Sa&ltwater"), "radioSaltwater"}});
    // Qt reads only the first "&" as a mnemonic marker; a screen reader
    // would say the second.
    m_waterTypeGroup->button(2)->setAccessibleName(tr("Saltwater"));
    auto *boxMaterial = new QGroupBox(tr("&Aquarium Material:"), this);
    m_materialGroup = makeGroup(
        this, boxMaterial, {{QT_TR_NOOP("&Glass"), "radioGlass"}, {QT_TR_NOOP("A&crylic"), "radioAcrylic"}});
    for (int code = 0; code < 3; ++code)
        setWhatsThisHint(m_waterTypeGroup->button(code), tr(WaterTypeHints[code]));
    for (int code = 0; code < 2; ++code)
        setWhatsThisHint(m_materialGroup->button(code), tr(MaterialHints[code]));
    QLabel *hint = createHintBox();
    QPushButton *next = createPageButton(TankPage::tr("&Next >>"), QStringLiteral("btnNext"), 1);
    QPushButton *prev = createPageButton(TankPage::tr("<< &Prev"), QStringLiteral("btnPrev"), -1);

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

    connect(m_waterTypeGroup, &QButtonGroup::idClicked, this, &TypeMaterialPage::onWaterTypeClicked);
    connect(m_materialGroup, &QButtonGroup::idClicked, this, &TypeMaterialPage::onMaterialClicked);
}

void TypeMaterialPage::fillControls()
{
    const Tank &tank = host().document().tank();
    FieldReader::showChoice(m_waterTypeGroup, codeOf(tank.waterType));
    FieldReader::showChoice(m_materialGroup, codeOf(tank.material));
}

void TypeMaterialPage::readControls(FieldReader &reader, Tank &tank)
{
    readChoice(reader, m_waterTypeGroup, tank.waterType);
    readChoice(reader, m_materialGroup, tank.material);
}

void TypeMaterialPage::setUpPage()
{
    const Tank &tank = host().document().tank();
    showMaterial(codeOf(tank.material));
    showWaterType(codeOf(tank.waterType));
}

void TypeMaterialPage::showWaterType(int code)
{
    if (code < 0 || code > 2)
        return;
    setHint(tr(WaterTypeHints[code]));
    if (m_initialized)
        showValues();
}

void TypeMaterialPage::showMaterial(int code)
{
    if (code < 0 || code > 1)
        return;
    setHint(tr(MaterialHints[code]));
    if (m_initialized)
        showValues();
}

void TypeMaterialPage::showTank()
{
    if (!m_initialized)
        return;
    showValues();
    const Tank &tank = host().document().tank();
    showWaterType(codeOf(tank.waterType));
    showMaterial(codeOf(tank.material));
}

void TypeMaterialPage::onWaterTypeClicked(int code)
{
    if (codeOf(host().document().tank().waterType) != code)
        markModified();
    setChoice(&Tank::waterType, WaterType{code});
    showWaterType(code);
}

void TypeMaterialPage::onMaterialClicked(int code)
{
    if (codeOf(host().document().tank().material) != code)
        markModified();
    setChoice(&Tank::material, Material{code});
    showMaterial(code);
}
