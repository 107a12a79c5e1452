#include "app/WaterDosingGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "app/DecimalSpinBox.h"
#include "app/LogText.h"
#include "core/Consumption.h"
#include "core/NumberText.h"

using Dosing::AlkalinityUnit;

namespace {
// The chemicals the core names, for the translator.
[[maybe_unused]] const char *const Chemicals[] = {
    QT_TRANSLATE_NOOP("WaterDosingGroup", "sodium bicarbonate"),
    QT_TRANSLATE_NOOP("WaterDosingGroup", "sodium carbonate"),
    QT_TRANSLATE_NOOP("WaterDosingGroup", "calcium chloride dihydrate"),
    QT_TRANSLATE_NOOP("WaterDosingGroup", "anhydrous calcium chloride"),
    QT_TRANSLATE_NOOP("WaterDosingGroup", "magnesium chloride hexahydrate"),
    QT_TRANSLATE_NOOP("WaterDosingGroup", "magnesium sulfate heptahydrate"),
};

const char *const LineEnd = "\r\n";
} // namespace

WaterDosingGroup::WaterDosingGroup(const WaterTank &water, const WaterSettings::Entries &entries,
                                   QWidget *parent)
    : WaterGroup(tr("Dosing"), water, parent), m_unit(entries.m_alkalinityUnit)
{
    setObjectName(QStringLiteral("dosingGroup"));
    m_alkalinity.element = Element::Alkalinity;
    m_alkalinity.heldRise = {entries.m_alkalinityDkh};
    m_alkalinity.target = {entries.m_alkalinityTargetDkh};
    m_alkalinity.level = {entries.m_alkalinityMeasuredDkh};
    m_calcium.element = Element::Calcium;
    m_calcium.heldRise = {entries.m_calciumMgPerLitre};
    m_calcium.target = {entries.m_calciumTarget};
    m_calcium.level = {entries.m_calciumMeasured};
    m_magnesium.element = Element::Magnesium;
    m_magnesium.heldRise = {entries.m_magnesiumMgPerLitre};
    m_magnesium.target = {entries.m_magnesiumTarget};
    m_magnesium.level = {entries.m_magnesiumMeasured};
    for (Row *row : {&m_alkalinity, &m_calcium, &m_magnesium})
        for (Held *held : {&row->heldRise, &row->target, &row->level})
            held->opened = held->value;

    m_unitCombo = new QComboBox(this);
    m_unitCombo->setObjectName(QStringLiteral("alkalinityUnit"));
    m_unitCombo->setAccessibleName(tr("Alkalinity entered as"));
    m_unitCombo->addItems({tr("dKH"), tr("meq/L"), tr("ppm as CaCO\u2083")});
    m_unitCombo->setCurrentIndex(static_cast<int>(m_unit));
    m_measuredCheck = new QCheckBox(tr("Measured n&ow:"), this);
    m_measuredCheck->setObjectName(QStringLiteral("doseMeasuredOn"));
    m_measuredCheck->setChecked(entries.m_doseMeasuredOn);
    m_entryHeading = new QLabel(this);
    m_entryHeading->setObjectName(QStringLiteral("doseEntryHeading"));

    m_grid->addWidget(addCaption(tr("Alkalinity &in:"), m_unitCombo), 0, 0);
    m_grid->addWidget(m_unitCombo, 0, 1, 1, 2, Qt::AlignLeft);
    m_grid->addWidget(m_entryHeading, 1, 1);
    m_grid->addWidget(m_measuredCheck, 1, 3, 1, 2);
    addRow(m_alkalinity, tr("&Alkalinity:"), "alkalinity");
    addRow(m_calcium, tr("Ca&lcium:"), "calcium");
    addRow(m_magnesium, tr("Ma&gnesium:"), "magnesium");
    m_caution = addFigure("doseCaution");
    m_grid->addWidget(m_caution, m_grid->rowCount(), 1, 1, -1);
    m_grid->setColumnStretch(7, 1);

    connect(m_unitCombo, &QComboBox::currentIndexChanged, this, &WaterDosingGroup::chooseAlkalinityUnit);
    connect(m_measuredCheck, &QCheckBox::toggled, this, &WaterDosingGroup::chooseMeasured);
    chooseMeasured(m_measuredCheck->isChecked());
}

void WaterDosingGroup::addRow(Row &row, const QString &caption, const char *name)
{
    const QByteArray base(name);
    // The ranges and units are set by showRow().
    row.entry = addSpinBox(name, QString(), 0.0, 1.0, 1, 1.0, QString(), 0.0);
    row.measured = addSpinBox((base + "Measured").constData(), QString(), 0.0, 1.0, 1, 1.0, QString(), 0.0);
    row.rise = addFigure((base + "Rise").constData());
    row.first = addFigure((base + "First").constData());
    row.second = addFigure((base + "Second").constData());
    const int at = m_grid->rowCount();
    m_grid->addWidget(addCaption(caption, row.entry), at, 0);
    m_grid->addWidget(row.entry, at, 1);
    m_grid->addWidget(row.entry->note(), at, 2);
    m_grid->addWidget(row.measured, at, 3);
    m_grid->addWidget(row.measured->note(), at, 4);
    m_grid->addWidget(row.rise, at, 5);
    m_grid->addWidget(row.first, at, 6);
    m_grid->addWidget(row.second, at, 7);
}

void WaterDosingGroup::showRow(Row &row)
{
    const bool measuredOn = m_measuredCheck->isChecked();
    double riseHigh = WaterSettings::MaxElementRise;
    double levelHigh = WaterSettings::MaxCalcium;
    QString unit = tr("mg/L");
    int decimals = 1;
    double step = 1.0;
    QString name;
    switch (row.element) {
    case Element::Alkalinity:
        riseHigh = Dosing::alkalinityFromDkh(WaterSettings::MaxAlkalinityRise, m_unit);
        levelHigh = Dosing::alkalinityFromDkh(WaterSettings::MaxAlkalinity, m_unit);
        unit = m_unitCombo->itemText(static_cast<int>(m_unit));
        decimals = m_unit == AlkalinityUnit::PpmCalciumCarbonate ? 1 : 2;
        step = m_unit == AlkalinityUnit::PpmCalciumCarbonate ? 1.0 : 0.1;
        name = measuredOn ? tr("Alkalinity target") : tr("Alkalinity rise");
        row.measured->setAccessibleName(tr("Alkalinity measured now"));
        break;
    case Element::Calcium:
        name = measuredOn ? tr("Calcium target") : tr("Calcium rise");
        row.measured->setAccessibleName(tr("Calcium measured now"));
        break;
    case Element::Magnesium:
        levelHigh = WaterSettings::MaxMagnesium;
        name = measuredOn ? tr("Magnesium target") : tr("Magnesium rise");
        row.measured->setAccessibleName(tr("Magnesium measured now"));
        break;
    }
    row.entry->setAccessibleName(name);
    const auto configure = [&](DecimalSpinBox *box, double high) {
        // The end as shown, so that what is shown for the highest level can
        // be typed back.
        const double scale = std::pow(10.0, decimals);
        box->setDecimals(decimals);
        box->setRange(0.0, std::round(high * scale) / scale);
        box->setSingleStep(step);
        box->setUnit(unit);
    };
    configure(row.entry, measuredOn ? levelHigh : riseHigh);
    configure(row.measured, levelHigh);
    const Held &entry = measuredOn ? row.target : row.heldRise;
    const std::pair<DecimalSpinBox *, const Held *> boxes[] = {{row.entry, &entry},
                                                               {row.measured, &row.level}};
    for (const auto &[box, held] : boxes) {
        if (held->read) {
            const QSignalBlocker blocker(box);
            box->setValue(row.element == Element::Alkalinity ? Dosing::alkalinityFromDkh(held->value, m_unit)
                                                             : held->value);
        } else {
            // A text that gave no value stays as typed, read in the new unit.
            take(row, box);
        }
    }
    row.measured->setEnabled(measuredOn);
}

std::optional<double> WaterDosingGroup::held(const Row &row, const DecimalSpinBox *box) const
{
    const std::optional<double> value = box->value();
    if (!value)
        return std::nullopt;
    if (row.element != Element::Alkalinity)
        return *value;
    // The box's end may lie a rounding above the highest level.
    const double highest = box == row.measured || m_measuredCheck->isChecked()
                               ? WaterSettings::MaxAlkalinity
                               : WaterSettings::MaxAlkalinityRise;
    return std::min(Dosing::dkhFromAlkalinity(*value, m_unit), highest);
}

void WaterDosingGroup::take(Row &row, const DecimalSpinBox *box)
{
    Held &into = box == row.measured ? row.level : m_measuredCheck->isChecked() ? row.target : row.heldRise;
    const std::optional<double> value = held(row, box);
    into.value = value.value_or(into.value);
    into.read = value.has_value();
}

void WaterDosingGroup::entryChanged(DecimalSpinBox *box)
{
    for (Row *row : {&m_alkalinity, &m_calcium, &m_magnesium})
        if (box == row->entry || box == row->measured)
            take(*row, box);
    WaterGroup::entryChanged(box);
}

void WaterDosingGroup::chooseAlkalinityUnit(int unit)
{
    m_unit = AlkalinityUnit(unit);
    showRow(m_alkalinity);
    refresh();
}

void WaterDosingGroup::chooseMeasured(bool on)
{
    m_entryHeading->setText(on ? tr("Target") : tr("Rise"));
    for (Row *row : {&m_alkalinity, &m_calcium, &m_magnesium}) {
        // The entry box changes what it holds: what it held stays what it
        // was, or what the settings held when its text gave nothing.
        for (Held *held : {&row->heldRise, &row->target}) {
            if (!held->read)
                held->value = held->opened;
            held->read = true;
        }
        showRow(*row);
    }
    refresh();
}

std::optional<double> WaterDosingGroup::riseOf(const Row &row) const
{
    if (!m_measuredCheck->isChecked())
        return row.heldRise.read ? std::optional(row.heldRise.value) : std::nullopt;
    if (!row.target.read || !row.level.read)
        return std::nullopt;
    return Dosing::riseToTarget(row.target.value, row.level.value);
}

QString WaterDosingGroup::alkalinityText(double dkh) const
{
    const double ppm = Dosing::alkalinityFromDkh(dkh, AlkalinityUnit::PpmCalciumCarbonate);
    return text("+" + NumberText::fixed(ppm, 1)) + QLatin1Char(' ') +
           m_unitCombo->itemText(static_cast<int>(AlkalinityUnit::PpmCalciumCarbonate));
}

void WaterDosingGroup::showFigures(const Row &row)
{
    const std::optional<double> rise = riseOf(row);
    const bool measuredOn = m_measuredCheck->isChecked();
    if (!rise || (measuredOn && *rise == 0.0)) {
        row.rise->setText(rise ? tr("no dose needed") : QString());
        row.first->clear();
        row.second->clear();
        return;
    }
    const double volume = m_water.m_volume;
    WaterText::DoseFigures figures;
    QString riseText;
    switch (row.element) {
    case Element::Alkalinity: {
        figures = WaterText::alkalinityFigures(*rise, volume);
        // The rise in another unit: meq/L beside dKH, dKH beside the
        // others; and the rise itself, in the unit entered, when it is
        // worked out here.
        const QString dkh = text(figures.rise), meq = text(figures.equivalent);
        const QString entered = m_unit == AlkalinityUnit::Dkh           ? dkh
                                : m_unit == AlkalinityUnit::MeqPerLitre ? meq
                                                                        : alkalinityText(*rise);
        riseText = m_unit == AlkalinityUnit::Dkh ? meq : dkh;
        if (measuredOn)
            riseText = tr("%1 (%2)").arg(entered, riseText);
        break;
    }
    case Element::Calcium:
        figures = WaterText::calciumFigures(*rise, volume);
        break;
    case Element::Magnesium:
        figures = WaterText::magnesiumFigures(*rise, volume);
        break;
    }
    if (row.element != Element::Alkalinity && measuredOn)
        riseText = text(figures.rise);
    row.rise->setText(riseText);
    // The core names the chemicals in English; the names are keys here.
    row.first->setText(tr("%1 %2").arg(text(figures.firstGrams), tr(figures.firstChemical)));
    row.second->setText(
        tr("or %1").arg(tr("%1 %2").arg(text(figures.secondGrams), tr(figures.secondChemical))));
}

QString WaterDosingGroup::cautionOf(const Row &row) const
{
    const std::optional<double> rise = riseOf(row);
    if (!rise)
        return {};
    const TankLog::Quantity quantity = row.element == Element::Alkalinity ? TankLog::Quantity::Alkalinity
                                       : row.element == Element::Calcium  ? TankLog::Quantity::Calcium
                                                                          : TankLog::Quantity::Magnesium;
    // The days as the log spreads a correction of the same rise.
    const Consumption::Correction spread = Consumption::correction(quantity, 0.0, *rise, m_water.m_volume);
    if (spread.days < 2)
        return {};
    const double most = Consumption::maxDailyRise(quantity);
    QString limit;
    if (row.element == Element::Alkalinity) {
        // In the unit the rise is entered in.
        const int decimals = m_unit == AlkalinityUnit::PpmCalciumCarbonate ? 1 : 2;
        limit = text(NumberText::fixed(Dosing::alkalinityFromDkh(most, m_unit), decimals)) +
                QLatin1Char(' ') + m_unitCombo->itemText(static_cast<int>(m_unit));
    } else {
        limit = text(NumberText::fixed(most, Consumption::perDayDecimals(quantity))) + QLatin1Char(' ') +
                tr("mg/L");
    }
    return tr("%1: spread this dose over %2 days (at most %3 a day)")
        .arg(LogText::quantityName(quantity))
        .arg(spread.days)
        .arg(limit);
}

void WaterDosingGroup::refresh()
{
    QStringList cautions;
    for (const Row *row : {&m_alkalinity, &m_calcium, &m_magnesium}) {
        showFigures(*row);
        const QString caution = cautionOf(*row);
        if (!caution.isEmpty())
            cautions << caution;
    }
    m_caution->setText(cautions.join(QLatin1Char('\n')));
}

void WaterDosingGroup::takeEntries(WaterSettings::Entries &entries) const
{
    const auto keep = [](const Held &held, double &into) {
        if (held.read)
            into = held.value;
    };
    keep(m_alkalinity.heldRise, entries.m_alkalinityDkh);
    keep(m_calcium.heldRise, entries.m_calciumMgPerLitre);
    keep(m_magnesium.heldRise, entries.m_magnesiumMgPerLitre);
    keep(m_alkalinity.target, entries.m_alkalinityTargetDkh);
    keep(m_calcium.target, entries.m_calciumTarget);
    keep(m_magnesium.target, entries.m_magnesiumTarget);
    keep(m_alkalinity.level, entries.m_alkalinityMeasuredDkh);
    keep(m_calcium.level, entries.m_calciumMeasured);
    keep(m_magnesium.level, entries.m_magnesiumMeasured);
    entries.m_doseMeasuredOn = m_measuredCheck->isChecked();
    entries.m_alkalinityUnit = m_unit;
}

std::string WaterDosingGroup::lines() const
{
    // The lines of reefwick-report's --dose, for the rises worked out; a
    // row whose entries give none has no line.
    const double volume = m_water.m_volume;
    const UnitChoice &units = m_water.m_units;
    std::string lines;
    if (const std::optional<double> rise = riseOf(m_alkalinity))
        lines += WaterText::alkalinityLine(*rise, volume, units) + LineEnd;
    if (const std::optional<double> rise = riseOf(m_calcium))
        lines += WaterText::calciumLine(*rise, volume, units) + LineEnd;
    if (const std::optional<double> rise = riseOf(m_magnesium))
        lines += WaterText::magnesiumLine(*rise, volume, units) + LineEnd;
    return lines;
}
