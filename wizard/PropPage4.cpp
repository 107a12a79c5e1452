/*
 * Lets the user enter the air temperature around the tank and the water temperature wanted. The
 * members hold both in the unit the page shows, and the document's record holds them in degrees
 * Celsius. LoadFromTank and CommitToTank convert between the two, while UpdateData exchanges the
 * members with the edits and checks them against limits chosen for the displayed unit.
 * ConvertHeldValues changes the numbers and the unit labels together, so they stay in step.
 */
#include "wizard/PropPage4.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Units.h"
#include "wizard/DataExchange.h"
#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"
#include "wizard/TankPropSheet.h"

namespace {

// Limits for one temperature, in the unit named by the constant that uses it.
struct Range {
    double minimum;
    double maximum;
};

// What an aquarium room and its water may plausibly be, in either unit.
constexpr Range AirCelsius{-18.0, 49.0}, AirOther{0.0, 120.0};
// The Celsius limits are the Fahrenheit ones rounded outwards to whole degrees: 32 is exactly 0
// and 100 is about 37.8, hence 38. For the air, 0 is about -17.8 and 120 about 48.9, hence -18 and
// 49.
constexpr Range WaterCelsius{0.0, 38.0}, WaterOther{32.0, 100.0};

const char *const AirHint = "This is the temperature of the air outside the tank. It is wise to test for "
                            "extremes to determine the maximum heating and cooling requirements of the tank.";
const char *const WaterHint = "This is the desired temperature of the water in the tank.";

} // namespace

CPropPage4::CPropPage4(CTankPropSheet *sheet)
    : CTankPage(QStringLiteral("4. Temperature"), sheet->Host(), sheet)
{
    setObjectName(QStringLiteral("propPage4"));

    auto *labelAir = new QLabel(QStringLiteral("&Air Temp:"), this);
    m_editAir = new QLineEdit(this);
    m_editAir->setObjectName(QStringLiteral("editAir"));
    labelAir->setBuddy(m_editAir);
    m_labelAirUnit = new QLabel(m_strAirUnit, this);
    m_labelAirUnit->setObjectName(QStringLiteral("labelAirUnit"));
    auto *labelWater = new QLabel(QStringLiteral("&Water Temp:"), this);
    m_editWater = new QLineEdit(this);
    m_editWater->setObjectName(QStringLiteral("editWater"));
    labelWater->setBuddy(m_editWater);
    m_labelWaterUnit = new QLabel(m_strWaterUnit, this);
    m_labelWaterUnit->setObjectName(QStringLiteral("labelWaterUnit"));
    QLabel *hint = CreateHintBox();
    // Targets are sheet positions counted from 0. This page is at 3, so Next leads to 4 and Prev
    // to 2.
    QPushButton *next = CreatePageButton(QStringLiteral("&Next >>"), QStringLiteral("buttonNext"), 4);
    QPushButton *prev = CreatePageButton(QStringLiteral("<< &Prev"), QStringLiteral("buttonPrev"), 2);

    auto *grid = new QGridLayout;
    grid->addWidget(labelAir, 0, 0);
    grid->addWidget(m_editAir, 0, 1);
    grid->addWidget(m_labelAirUnit, 0, 2);
    grid->addWidget(labelWater, 1, 0);
    grid->addWidget(m_editWater, 1, 1);
    grid->addWidget(m_labelWaterUnit, 1, 2);
    // Column 3 is empty and takes the spare width, which keeps the edits and their unit labels
    // together at the left.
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

    // textEdited follows the user's typing and not setText, so a refresh from the members does not
    // mark the document modified.
    for (QLineEdit *edit : {m_editAir, m_editWater})
        connect(edit, &QLineEdit::textEdited, this, &CPropPage4::MarkModified);
    ShowHintOnFocus(m_editAir, AirHint);
    ShowHintOnFocus(m_editWater, WaterHint);

    // The starting temperatures are in degrees Fahrenheit.
    HoldValuesIn(UnitCode::Fahrenheit);
}

bool CPropPage4::UpdateData(bool saveAndValidate)
{
    // Both temperatures are taken in before either range is tested; the
    // ranges are those of the unit the fields show.
    const bool celsius = DisplayUnit() == UnitCode::Celsius;
    // A display unit other than Celsius gets the Fahrenheit limits.
    const Range air = celsius ? AirCelsius : AirOther;
    const Range water = celsius ? WaterCelsius : WaterOther;
    CDataExchange dx(*this, saveAndValidate);
    // These first two calls give no limits, so they fail just on text that is not a number.
    dx.Number(m_editAir, m_dAirTemp);
    dx.Number(m_editWater, m_dWaterTemp);
    dx.Text(m_labelAirUnit, m_strAirUnit);
    dx.Text(m_labelWaterUnit, m_strWaterUnit);
    dx.Text(HintBox(), m_strHint);
    // The second pass applies the limits. With 68 typed for the air and 110 for the water in
    // Fahrenheit, both numbers are already in the members when the water fails, as 110 is over
    // 100.
    dx.Number(m_editAir, m_dAirTemp, air.minimum, air.maximum);
    dx.Number(m_editWater, m_dWaterTemp, water.minimum, water.maximum);
    return dx.Succeeded();
}

// This page follows the temperature setting, which is separate from the length setting used by the
// Geometry and Substrate pages.
int CPropPage4::WantedUnit() const
{
    return Host().Units().temperature;
}

// Works on the members alone: 72 degrees Fahrenheit becomes about 22.2 Celsius, and the edits show
// it at the next UpdateData(false).
void CPropPage4::ConvertHeldValues(int from, int to)
{
    const CUnits units;
    m_dAirTemp = units.ConvertTemperature(m_dAirTemp, from, to);
    m_dWaterTemp = units.ConvertTemperature(m_dWaterTemp, from, to);
    m_strAirUnit = m_strWaterUnit = QString::fromLatin1(units.TemperatureLabel(to));
}

// Replaces both held values, including the defaults of 72 and 76. Before the page is initialised
// there is nothing to refresh, so they wait in the members.
void CPropPage4::LoadFromTank()
{
    const CTankInfo &tank = Host().Document().Tank();
    const int unit = Host().Units().temperature;
    const CUnits units;
    m_dAirTemp = units.TemperatureFromCelsius(tank.m_dAirTemp, unit);
    m_dWaterTemp = units.TemperatureFromCelsius(tank.m_dWaterTemp, unit);
    if (m_bInitialized)
        UpdateData(false);
}

// Returns whether both edits were read and within their limits; the record is set in either case.
// A held 76 in Fahrenheit is stored as about 24.4 Celsius.
bool CPropPage4::CommitToTank()
{
    const bool read = !m_bInitialized || UpdateData(true);
    // Starting from the current record leaves the shape, dimensions and substrate untouched when
    // the copy goes back through SetTank.
    CTankInfo tank = Host().Document().Tank();
    // The held numbers must already be in this unit, because the conversion takes the host's
    // setting and not DisplayUnit().
    const int unit = Host().Units().temperature;
    const CUnits units;
    tank.m_dAirTemp = units.TemperatureToCelsius(m_dAirTemp, unit);
    tank.m_dWaterTemp = units.TemperatureToCelsius(m_dWaterTemp, unit);
    Host().Document().SetTank(tank);
    return read;
}
