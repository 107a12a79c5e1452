#include "sheet/TankField.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/FieldReader.h"

TankField::TankField(QLineEdit *edit, QLabel *unitLabel, Quantity quantity, double Tank::*figure,
                     FieldLimits celsius, FieldLimits other)
    : m_edit(edit), m_unitLabel(unitLabel), m_quantity(quantity), m_figure(figure), m_celsius(celsius),
      m_other(other)
{
}

int TankField::unitCode(const UnitChoice &units) const
{
    return m_quantity == Quantity::Length ? units.length : units.temperature;
}

const FieldLimits &TankField::limits() const
{
    return m_quantity == Quantity::Temperature && m_shownUnit == UnitCode::Celsius ? m_celsius : m_other;
}

void TankField::showUnit(const UnitChoice &units)
{
    if (!m_unitLabel)
        return;
    const int unit = unitCode(units);
    m_unitLabel->setText(QString::fromLatin1(m_quantity == Quantity::Length ? Units::lengthLabel(unit)
                                                                            : Units::temperatureLabel(unit)));
}

void TankField::show(const Tank &tank, const UnitChoice &units)
{
    m_shownUnit = unitCode(units);
    const double si = tank.*m_figure;
    FieldReader::showNumber(m_edit, m_quantity == Quantity::Length
                                        ? Units::lengthFromMeters(si, m_shownUnit)
                                        : Units::temperatureFromCelsius(si, m_shownUnit));
    m_shownText = m_edit->text();
    showUnit(units);
}

std::optional<double> TankField::take(FieldReader &reader, Tank &tank) const
{
    const std::optional<double> value = reader.number(m_edit);
    if (value && m_edit->text() != m_shownText) {
        tank.*m_figure = m_quantity == Quantity::Length ? Units::lengthToMeters(*value, m_shownUnit)
                                                        : Units::temperatureToCelsius(*value, m_shownUnit);
    }
    return value;
}

void TankField::checkRange(FieldReader &reader, std::optional<double> value) const
{
    if (value)
        reader.checkRange(m_edit, *value, limits().minimum, limits().maximum);
}
