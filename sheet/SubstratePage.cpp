#include "sheet/SubstratePage.h"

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
#include "platform/FieldReader.h"
#include "platform/Preferences.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

namespace {

constexpr double MaxDepth = 10000.0;

const char *const SubstrateHints[] = {
    QT_TRANSLATE_NOOP("SubstratePage", "This is a large grain gravel."),
    QT_TRANSLATE_NOOP("SubstratePage", "This is a medium grain gravel."),
    QT_TRANSLATE_NOOP("SubstratePage", "This is a fine grain gravel."),
    QT_TRANSLATE_NOOP("SubstratePage", "Sand is typically used in saltwater aquariums."),
    QT_TRANSLATE_NOOP("SubstratePage", "Crushed coral is typically used in saltwater aquariums."),
};

const char *const DepthHint = QT_TRANSLATE_NOOP(
    "SubstratePage", "This is the average depth of the substrate in your tank. This value will "
                     "affect tank weight and the volume of water in the tank.");

} // namespace

SubstratePage::SubstratePage(TankSheet *sheet) : TankPage(tr("3. Substrate"), sheet->host(), sheet)
{
    setObjectName(QStringLiteral("substratePage"));

    auto *boxSubstrate = new QGroupBox(tr("Su&bstrate Type:"), this);
    auto *substrateLayout = new QGridLayout(boxSubstrate);
    m_substrateGroup = new QButtonGroup(this);
    const std::pair<const char *, const char *> buttons[] = {
        {QT_TR_NOOP("Lar&ge Diameter Rock"), "radioLargeRock"},
        {QT_TR_NOOP("&Medium Diameter Rock"), "radioMediumRock"},
        {QT_TR_NOOP("Sma&ll Diameter Rock"), "radioSmallRock"},
        {QT_TR_NOOP("S&and"), "radioSand"},
        {QT_TR_NOOP("&Crushed Coral"), "radioCrushedCoral"}};
    for (int i = 0; i < 5; ++i) {
        auto *radio = new QRadioButton(tr(buttons[i].first), boxSubstrate);
        radio->setObjectName(QString::fromLatin1(buttons[i].second));
        m_substrateGroup->addButton(radio, i);
        setWhatsThisHint(radio, tr(SubstrateHints[i]));
        // The rocks in one column, the finer grains in the next.
        substrateLayout->addWidget(radio, i % 3, i / 3);
    }

    auto *labelDepth = new QLabel(tr("Average Substrate &Depth:"), this);
    m_depthEdit = new QLineEdit(this);
    m_depthEdit->setObjectName(QStringLiteral("editDepth"));
    labelDepth->setBuddy(m_depthEdit);
    // Until the page is shown in the chosen unit.
    m_depthUnitLabel = new QLabel(tr("inches"), this);
    m_depthUnitLabel->setObjectName(QStringLiteral("labelDepthUnit"));
    QLabel *hint = createHintBox();
    QPushButton *next = createPageButton(TankPage::tr("&Next >>"), QStringLiteral("btnNext"), 3);
    QPushButton *prev = createPageButton(TankPage::tr("<< &Prev"), QStringLiteral("btnPrev"), 1);

    auto *depth = new QHBoxLayout;
    depth->addWidget(labelDepth);
    depth->addWidget(m_depthEdit, 1);
    depth->addWidget(m_depthUnitLabel);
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

    connect(m_substrateGroup, &QButtonGroup::idClicked, this, &SubstratePage::onSubstrateClicked);
    moveInGroupOrder(m_substrateGroup);
    connect(m_depthEdit, &QLineEdit::textEdited, this, &SubstratePage::markModified);
    showHintOnFocus(m_depthEdit, tr(DepthHint));

    m_depthField = addLengthField(m_depthEdit, m_depthUnitLabel, &Tank::substrateDepth, {0.0, MaxDepth});
}

void SubstratePage::fillControls()
{
    FieldReader::showChoice(m_substrateGroup, codeOf(host().document().tank().substrate));
}

void SubstratePage::readControls(FieldReader &reader, Tank &tank)
{
    // The substrate is taken before the depth: a click on another substrate
    // is in the group by the time a bad depth stops the read.
    readChoice(reader, m_substrateGroup, tank.substrate);
    readField(reader, tank, *m_depthField);
}

void SubstratePage::setUpPage()
{
    showSubstrate(codeOf(host().document().tank().substrate));
}

void SubstratePage::showSubstrate(int code)
{
    if (code < 0 || code > 4)
        return;
    setHint(tr(SubstrateHints[code]));
    if (m_initialized)
        showValues();
}

void SubstratePage::onSubstrateClicked(int code)
{
    // As on the Geometry page: a depth typed since the last read is taken
    // in first, and a depth that cannot be read refuses the click and stays
    // for the user to correct.
    // Compared with the record as it was before the read, which takes the
    // clicked button in.
    const bool change = codeOf(host().document().tank().substrate) != code;
    if (!readBeforeClick(m_substrateGroup, &Tank::substrate))
        return;
    if (change)
        markModified();
    setChoice(&Tank::substrate, Substrate{code});
    showSubstrate(code);
}
