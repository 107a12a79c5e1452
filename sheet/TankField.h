#pragma once
// A number field of a page bound to one figure of the tank in the document.
// The document holds the figure in SI units (metres, degrees Celsius); the
// field shows it in the user's unit of the moment and remembers which unit
// its text is in, so that what it reads is taken in that unit whatever the
// choice has become since. Reading writes the SI value into the tank the
// page reads into; nothing else holds the number.
//
// A page makes its fields through TankPage::addLengthField or
// addTemperatureField and reads them in its readControls, in its own
// order, with TankPage::readField (or take and checkRange, for a page that
// takes several numbers in before it tests their ranges). Adding a length
// to a page takes three lines:
//
//     // in the constructor, after the edit and its unit label are made:
//     m_depthField = addLengthField(m_depthEdit, m_depthUnitLabel, &Tank::substrateDepth, {0.0, 10000.0});
//     // in readControls(FieldReader &reader, Tank &tank), in the page's order:
//     readField(reader, tank, *m_depthField);
//
// The page then shows the figure whenever it shows its values, relabels and
// shows it again when the units change, and keeps no copy of its own.

#include <QString>
#include <optional>

#include "core/Tank.h"
#include "core/Units.h"

class FieldReader;
class QLabel;
class QLineEdit;

// The numbers a field accepts, in the unit it shows.
struct FieldLimits {
    double minimum;
    double maximum;
};

class TankField {
public:
    enum class Quantity { Length, Temperature };

    // `unitLabel` may be null. A length field takes `limits` in every unit;
    // a temperature field takes `celsius` in degrees Celsius and `other` in
    // any other unit.
    TankField(QLineEdit *edit, QLabel *unitLabel, Quantity quantity, double Tank::*figure,
              FieldLimits celsius, FieldLimits other);

    QLineEdit *edit() const { return m_edit; }

    // The unit label under `units`, without touching the number.
    void showUnit(const UnitChoice &units);
    // The tank's figure in the unit of `units`, and its label.
    void show(const Tank &tank, const UnitChoice &units);

    // Reads the text as a number in the unit it is shown in and writes it,
    // in SI units, to `tank`; the number read, in the shown unit, for
    // checkRange. Nothing once an earlier field of the read has failed, or
    // when the text is not a number (the reader has said so). Text that is
    // still as the field showed it leaves the tank's figure exactly as it
    // was: its 15 digits would only round it.
    std::optional<double> take(FieldReader &reader, Tank &tank) const;
    // Refuses a number `take` gave that lies outside the shown unit's
    // limits. The tank keeps it all the same, as the read took it.
    void checkRange(FieldReader &reader, std::optional<double> value) const;

private:
    int unitCode(const UnitChoice &units) const;
    const FieldLimits &limits() const;

    QLineEdit *m_edit;
    QLabel *m_unitLabel;
    Quantity m_quantity;
    double Tank::*m_figure;
    FieldLimits m_celsius;
    FieldLimits m_other;
    // The unit code the text was last written in, and that text.
    int m_shownUnit = -1;
    QString m_shownText;
};
