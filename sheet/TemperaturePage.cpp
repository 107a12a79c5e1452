#include "sheet/TemperaturePage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Units.h"
#include "platform/FieldReader.h"
#include "platform/Preferences.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

namespace {

// What an aquarium room and its water may plausibly be, in either unit.
constexpr FieldLimits AirCelsius{-18.0, 49.0}, AirOther{0.0, 120.0};
constexpr FieldLimits WaterCelsius{0.0, 38.0}, WaterOther{32.0, 100.0};

const char *const AirHint = QT_TRANSLATE_NOOP(
    "TemperaturePage", "This is the temperature of the air outside the tank. It is wise to test for "
                       "extremes to determine the maximum heating and cooling requirements of the "
                       "tank.");
const char *const WaterHint =
    QT_TRANSLATE_NOOP("TemperaturePage", "This is the desired temperature of the water in the tank.");

} // namespace

TemperaturePage::TemperaturePage(TankSheet *sheet) : TankPage(tr("4. Temperature"), sheet->host(), sheet)
{
    setObjectName(QStringLiteral("temperaturePage"));

    auto *labelAir = new QLabel(tr("&Air Temp:"), this);
    m_airEdit = new QLineEdit(this);
    m_airEdit->setObjectName(QStringLiteral("editAir"));
    labelAir->setBuddy(m_airEdit);
    m_airUnitLabel = new QLabel(QStringLiteral("\u00B0F"), this);
    m_airUnitLabel->setObjectName(QStringLiteral("labelAirUnit"));
    auto *labelWater = new QLabel(tr("&Water Temp:"), this);
    m_waterEdit = new QLineEdit(this);
    m_waterEdit->setObjectName(QStringLiteral("editWater"));
    labelWater->setBuddy(m_waterEdit);
    m_waterUnitLabel = new QLabel(QStringLiteral("\u00B0F"), this);
    m_waterUnitLabel->setObjectName(QStringLiteral("labelWaterUnit"));
    QLabel *hint = createHintBox();
    QPushButton *next = createPageButton(TankPage::tr("&Next >>"), QStringLiteral("btnNext"), 4);
    QPushButton *prev = createPageButton(TankPage::tr("<< &Prev"), QStringLiteral("btnPrev"), 2);

    auto *grid = new QGridLayout;
    grid->addWidget(labelAir, 0, 0);
    grid->addWidget(m_airEdit, 0, 1);
    grid->addWidget(m_airUnitLabel, 0, 2);
    grid->addWidget(labelWater, 1, 0);
    grid->addWidget(m_waterEdit, 1, 1);
    grid->addWidget(m_waterUnitLabel, 1, 2);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, 8 * fontMetrics().horizontalAdvance(QLatin1Char('0')));
    auto *navigation = new QHBoxLayout;
    navigation->addStretch();
    navigation->addWidget(prev);
    navigation->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(hint);
    layout->addLayout(navigation);

    for (QLineEdit *edit : {m_airEdit, m_waterEdit})
        connect(edit, &QLineEdit::textEdited, this, &TemperaturePage::markModified);
    showHintOnFocus(m_airEdit, tr(AirHint));
    showHintOnFocus(m_waterEdit, tr(WaterHint));

    m_airField = addTemperatureField(m_airEdit, m_airUnitLabel, &Tank::airTemp, AirCelsius, AirOther);
    m_waterField =
        addTemperatureField(m_waterEdit, m_waterUnitLabel, &Tank::waterTemp, WaterCelsius, WaterOther);
}

void TemperaturePage::readControls(FieldReader &reader, Tank &tank)
{
    // Both temperatures are taken in before either range is tested; the
    // ranges are those of the unit the fields show.
    const std::optional<double> air = m_airField->take(reader, tank);
    const std::optional<double> water = m_waterField->take(reader, tank);
    m_airField->checkRange(reader, air);
    m_waterField->checkRange(reader, water);
}
