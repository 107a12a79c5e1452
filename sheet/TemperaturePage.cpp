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

struct Range {
    double minimum;
    double maximum;
};

// What an aquarium room and its water may plausibly be, in either unit.
constexpr Range AirCelsius{-18.0, 49.0}, AirOther{0.0, 120.0};
constexpr Range WaterCelsius{0.0, 38.0}, WaterOther{32.0, 100.0};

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
    QPushButton *next = createPageButton(TankPage::tr("&Next >>"), QStringLiteral("buttonNext"), 4);
    QPushButton *prev = createPageButton(TankPage::tr("<< &Prev"), QStringLiteral("buttonPrev"), 2);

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

    // The starting temperatures are in degrees Fahrenheit.
    holdValuesIn(UnitCode::Fahrenheit);
}

void TemperaturePage::fillControls()
{
    FieldReader::showNumber(m_airEdit, m_airTemp);
    FieldReader::showNumber(m_waterEdit, m_waterTemp);
}

void TemperaturePage::readControls(FieldReader &reader)
{
    // Both temperatures are taken in before either range is tested; the
    // ranges are those of the unit the fields show.
    const bool celsius = displayUnit() == UnitCode::Celsius;
    const Range air = celsius ? AirCelsius : AirOther;
    const Range water = celsius ? WaterCelsius : WaterOther;
    reader.number(m_airEdit, m_airTemp);
    reader.number(m_waterEdit, m_waterTemp);
    reader.number(m_airEdit, m_airTemp, air.minimum, air.maximum);
    reader.number(m_waterEdit, m_waterTemp, water.minimum, water.maximum);
}

int TemperaturePage::wantedUnit() const
{
    return host().preferences().units().temperature;
}

void TemperaturePage::convertHeldValues(int from, int to)
{
    m_airTemp = Units::convertTemperature(m_airTemp, from, to);
    m_waterTemp = Units::convertTemperature(m_waterTemp, from, to);
    const QString label = QString::fromLatin1(Units::temperatureLabel(to));
    m_airUnitLabel->setText(label);
    m_waterUnitLabel->setText(label);
}

void TemperaturePage::loadFromTank()
{
    const Tank &tank = host().document().tank();
    const int unit = host().preferences().units().temperature;
    m_airTemp = Units::temperatureFromCelsius(tank.airTemp, unit);
    m_waterTemp = Units::temperatureFromCelsius(tank.waterTemp, unit);
    if (m_initialized)
        showValues();
}

bool TemperaturePage::commitToTank()
{
    const bool read = !m_initialized || readFields();
    Tank tank = host().document().tank();
    const int unit = host().preferences().units().temperature;
    tank.airTemp = Units::temperatureToCelsius(m_airTemp, unit);
    tank.waterTemp = Units::temperatureToCelsius(m_waterTemp, unit);
    host().document().setTank(tank);
    return read;
}
