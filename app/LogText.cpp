#include "app/LogText.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/NumberText.h"

namespace {

using namespace TankLog;

const char *const Kinds[KindCount] = {
    QT_TRANSLATE_NOOP("LogText", "Reading"),
    QT_TRANSLATE_NOOP("LogText", "Dose"),
    QT_TRANSLATE_NOOP("LogText", "Water change"),
    QT_TRANSLATE_NOOP("LogText", "Top-off"),
};

const char *const Quantities[QuantityCount] = {
    QT_TRANSLATE_NOOP("LogText", "Salinity"), QT_TRANSLATE_NOOP("LogText", "Temperature"),
    QT_TRANSLATE_NOOP("LogText", "pH"),       QT_TRANSLATE_NOOP("LogText", "Alkalinity"),
    QT_TRANSLATE_NOOP("LogText", "Calcium"),  QT_TRANSLATE_NOOP("LogText", "Magnesium"),
    QT_TRANSLATE_NOOP("LogText", "Nitrate"),  QT_TRANSLATE_NOOP("LogText", "Phosphate"),
    QT_TRANSLATE_NOOP("LogText", "Note"),
};

const char *const Chemicals[ChemicalCount] = {
    QT_TRANSLATE_NOOP("LogText", "sodium bicarbonate"),
    QT_TRANSLATE_NOOP("LogText", "sodium carbonate"),
    QT_TRANSLATE_NOOP("LogText", "calcium chloride dihydrate"),
    QT_TRANSLATE_NOOP("LogText", "anhydrous calcium chloride"),
    QT_TRANSLATE_NOOP("LogText", "magnesium chloride hexahydrate"),
    QT_TRANSLATE_NOOP("LogText", "magnesium sulfate heptahydrate"),
};

QString tr(const char *text)
{
    return QCoreApplication::translate("LogText", text);
}

QString days(double value)
{
    return QString::fromStdString(Consumption::daysText(value));
}

} // namespace

namespace LogText {

QString kindName(Kind kind)
{
    return tr(Kinds[static_cast<int>(kind)]);
}

QString quantityName(Quantity quantity)
{
    return tr(Quantities[static_cast<int>(quantity)]);
}

QString chemicalName(Chemical chemical)
{
    return tr(Chemicals[static_cast<int>(chemical)]);
}

QString unitName(ReadingUnit unit)
{
    // Windows-1252 inside the program: the degree sign is one byte.
    return QString::fromLatin1(unitLabel(unit));
}

ReadingUnit shownUnit(Quantity quantity, const UnitChoice &units)
{
    if (quantity == Quantity::Temperature)
        return units.temperature == UnitCode::Fahrenheit ? ReadingUnit::Fahrenheit : ReadingUnit::Celsius;
    return canonicalUnit(quantity);
}

QString number(double value, int decimals)
{
    // In the language's decimal mark, as the fields and the other windows
    // show their numbers; reefwick-report and the CSV keep the point.
    QString text = QString::fromStdString(NumberText::fixed(value, decimals));
    const QString mark = QLocale().decimalPoint();
    if (mark != QLatin1String("."))
        text.replace(QLatin1Char('.'), mark);
    return text;
}

QString readingText(Quantity quantity, double canonical, const UnitChoice &units)
{
    const ReadingUnit unit = shownUnit(quantity, units);
    const QString value = number(fromCanonical(unit, canonical), decimalsOf(unit));
    const QString name = unitName(unit);
    return name.isEmpty() ? value : value + QLatin1Char(' ') + name;
}

double volumeFromCubicMetres(double cubicMetres, const UnitChoice &units)
{
    return Units::volumeFromCubicMeters(cubicMetres, units.volume);
}

double volumeToCubicMetres(double shown, const UnitChoice &units)
{
    return shown / Units::volumeFromCubicMeters(1.0, units.volume);
}

QString volumeUnit(const UnitChoice &units)
{
    return QString::fromLatin1(Units::volumeLabel(units.volume));
}

QString volumeText(double cubicMetres, const UnitChoice &units)
{
    return number(volumeFromCubicMetres(cubicMetres, units), 2) + QLatin1Char(' ') + volumeUnit(units);
}

QString whatText(const Entry &entry)
{
    switch (entry.kind) {
    case Kind::Reading:
        return LogText::quantityName(entry.quantity);
    case Kind::Dose:
        return LogText::chemicalName(entry.chemical);
    case Kind::WaterChange: {
        QStringList parts;
        if (isKnown(entry.newSalinity))
            parts << number(entry.newSalinity, 1) + QStringLiteral(" ppt");
        if (isKnown(entry.newAlkalinity))
            parts << number(entry.newAlkalinity, 2) + QStringLiteral(" dKH");
        if (isKnown(entry.newCalcium))
            parts << tr("Ca %1 mg/L").arg(number(entry.newCalcium, 0));
        if (isKnown(entry.newMagnesium))
            parts << tr("Mg %1 mg/L").arg(number(entry.newMagnesium, 0));
        return parts.isEmpty() ? QString() : tr("new water: %1").arg(parts.join(QStringLiteral(", ")));
    }
    case Kind::TopOff:
        break;
    }
    return {};
}

QString valueText(const Entry &entry, const UnitChoice &units)
{
    switch (entry.kind) {
    case Kind::Reading:
        return isKnown(entry.value) ? readingText(entry.quantity, entry.value, units) : QString();
    case Kind::Dose:
        return number(entry.grams, 2) + QStringLiteral(" g");
    case Kind::WaterChange:
        if (isKnown(entry.fraction))
            return number(entry.fraction * 100.0, 1) + QStringLiteral(" %");
        return volumeText(entry.volume, units);
    case Kind::TopOff:
        return volumeText(entry.volume, units);
    }
    return {};
}

QString consumptionLine(const Consumption::Result &r, const UnitChoice &units)
{
    const QString name = LogText::quantityName(r.quantity);
    const QString unit = unitName(canonicalUnit(r.quantity));
    const int decimals = Consumption::perDayDecimals(r.quantity);
    switch (r.status) {
    case Consumption::Status::TooFewReadings:
        return tr("%1: too few readings in the last %2 days (at least two, at least two days apart)")
            .arg(name)
            .arg(r.windowDays);
    case Consumption::Status::NotMeasurable:
        return tr("%1: not measurable yet (%2 days, %3 readings; a use within the test kit's uncertainty of "
                  "%4 "
                  "%5)")
            .arg(name, days(r.spanDays))
            .arg(r.readings)
            .arg(number(r.uncertainty, decimals), unit);
    case Consumption::Status::Measured:
        break;
    }
    if (r.perDay <= 0.0)
        return tr("%1: the tank gains %2 %3 a day (%4 days, %5 readings); nothing to dose to hold it")
            .arg(name, number(-r.perDay, decimals), unit, days(r.spanDays))
            .arg(r.readings);
    return tr("%1: the tank uses %2 %3 a day (%4 days, %5 readings); to hold it, %6 g %7 a day in %8")
        .arg(name, number(r.perDay, decimals), unit, days(r.spanDays))
        .arg(r.readings)
        .arg(number(r.holdGramsPerDay, 2), LogText::chemicalName(holdChemical(r.quantity)),
             volumeText(r.volume, units));
}

QString correctionLine(Quantity quantity, double current, double target, double volume,
                       const UnitChoice &units)
{
    const Consumption::Correction c = Consumption::correction(quantity, current, target, volume);
    if (c.days == 0)
        return {};
    const QString unit = unitName(canonicalUnit(quantity));
    const int decimals = Consumption::perDayDecimals(quantity);
    return tr("%1: to bring %2 %3 up to %4 %3, %5 g %6 a day for %7 days in %8 (at most %9 %3 a day)")
        .arg(LogText::quantityName(quantity), number(current, decimals), unit, number(target, decimals),
             number(c.gramsPerDay, 2), LogText::chemicalName(holdChemical(quantity)))
        .arg(c.days)
        .arg(volumeText(volume, units), number(Consumption::maxDailyRise(quantity), decimals));
}

QString problemText(const LogCsv::Problem &p)
{
    using Why = LogCsv::Why;
    const QString column = QString::fromStdString(p.m_column);
    const QString text = QString::fromStdString(p.m_text);
    QString what;
    switch (p.m_why) {
    case Why::Empty:
        what = tr("the file is empty");
        break;
    case Why::WrongColumns:
        what = tr("the columns are not those of a tank's log");
        break;
    case Why::FieldCount:
        what = tr("%1 fields, not %2").arg(text).arg(LogCsv::columnCount());
        break;
    case Why::LineTooLong:
        what = tr("longer than %1 bytes").arg(LogCsv::MaxLineBytes);
        break;
    case Why::UnclosedQuote:
        what = tr("a quoted field does not end");
        break;
    case Why::NotUtf8:
        what = tr("not UTF-8 text");
        break;
    case Why::BadTime:
        what = tr("%1 \"%2\" is not an ISO 8601 time").arg(column, text);
        break;
    case Why::FutureTime:
        what = tr("%1 \"%2\" is in the future").arg(column, text);
        break;
    case Why::UnknownKind:
        what = tr("%1 \"%2\" is not reading, dose, water-change or top-off").arg(column, text);
        break;
    case Why::UnknownQuantity:
        what = tr("%1 \"%2\" is not a quantity of the log").arg(column, text);
        break;
    case Why::UnknownUnit:
        what = tr("%1 \"%2\" is not a unit of the quantity").arg(column, text);
        break;
    case Why::UnknownChemical:
        what = tr("%1 \"%2\" is not a chemical of the log").arg(column, text);
        break;
    case Why::BadNumber:
        what = tr("%1 \"%2\" is not a number").arg(column, text);
        break;
    case Why::DecimalComma:
        what = tr("%1 \"%2\" has a decimal comma; write it with a point").arg(column, text);
        break;
    case Why::OutOfRange:
        what = tr("%1 \"%2\" is out of range").arg(column, text);
        break;
    case Why::Incomplete:
        what = tr("%1 is missing").arg(column);
        break;
    case Why::TooManyProblems:
        what = tr("and more lines that could not be read");
        break;
    }
    return tr("line %1: %2").arg(p.m_line).arg(what);
}

} // namespace LogText
