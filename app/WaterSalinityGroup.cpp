#include "app/WaterSalinityGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "app/DecimalSpinBox.h"
#include "core/Seawater.h"

using WaterSettings::SalinityScale;

namespace {
struct Scale {
    int decimals;
    double step;
    const char *unit;
};

Scale scaleOf(SalinityScale scale)
{
    switch (scale) {
    case SalinityScale::SpecificGravity:
        return {4, 0.0001, ""};
    case SalinityScale::Conductivity:
        return {2, 0.1, "mS/cm"};
    case SalinityScale::Practical:
        break;
    }
    return {2, 0.1, "ppt"};
}

// The scale's values for salinities 0 to 42.
Seawater::Range exactRangeOf(SalinityScale scale)
{
    if (scale == SalinityScale::SpecificGravity)
        return Seawater::specificGravityRange();
    if (scale == SalinityScale::Conductivity)
        return Seawater::conductivityRange();
    return {Seawater::MinSalinity, Seawater::MaxSalinity};
}

// The same, rounded to the decimals the box and the figures show them
// with: the gravity shown for 42 ppt, typed in, must read as 42 ppt, even
// where it was rounded up past the gravity of 42.
Seawater::Range boxRangeOf(SalinityScale scale)
{
    const Seawater::Range range = exactRangeOf(scale);
    const double unit = std::pow(10.0, scaleOf(scale).decimals);
    return {std::round(range.low * unit) / unit, std::round(range.high * unit) / unit};
}
} // namespace

WaterSalinityGroup::WaterSalinityGroup(const WaterTank &water, const WaterSettings::Entries &entries,
                                       QWidget *parent)
    : WaterGroup(tr("Salinity"), water, parent), m_scale(entries.m_scale), m_salinity(entries.m_salinity),
      m_measured(entries.m_measured), m_covered(Seawater::coversTemperature(water.m_tank.waterTemp))
{
    setObjectName(QStringLiteral("salinityGroup"));
    const UnitChoice &units = water.m_units;

    m_scaleCombo = new QComboBox(this);
    m_scaleCombo->setObjectName(QStringLiteral("salinityScale"));
    m_scaleCombo->setAccessibleName(tr("Salinity entered as"));
    m_scaleCombo->addItems(
        {tr("Practical salinity (ppt)"),
         tr("Specific gravity (%1)").arg(text(WaterText::gravityReferenceText(units))),
         tr("Conductivity (mS/cm at %1)").arg(text(WaterText::conductivityReferenceText(units)))});
    m_scaleCombo->setCurrentIndex(static_cast<int>(m_scale));

    m_salinityBox = addSpinBox("salinity", tr("Salinity"), 0.0, 1.0, 2, 0.1, QString(), m_salinity);
    m_measuredCheck = new QCheckBox(tr("&Measured now:"), this);
    m_measuredCheck->setObjectName(QStringLiteral("measuredOn"));
    m_measuredCheck->setChecked(entries.m_measuredOn);
    m_measuredBox =
        addSpinBox("measured", tr("Salinity measured now"), 0.0, 1.0, 2, 0.1, QString(), m_measured);
    m_measuredBox->setEnabled(entries.m_measuredOn);

    m_practical = addFigure("practicalSalinity");
    m_gravity = addFigure("specificGravity");
    m_conductivity = addFigure("conductivity");
    m_density = addFigure("density");
    m_drySalt = addFigure("drySalt");
    m_dilution = addFigure("dilution");
    auto *saltNote = new QLabel(tr("Commercial salt mixes carry water and weigh somewhat more."), this);
    saltNote->setObjectName(QStringLiteral("saltNote"));
    m_notCovered = addFigure("salinityNotCovered");
    const WaterText::NotCoveredFigures range =
        WaterText::temperatureNotCoveredFigures(water.m_tank.waterTemp, units);
    m_notCovered->setText(tr("Salinity: not covered at %1 (the equation of state holds from %2 to %3)")
                              .arg(text(range.temperature), text(range.lowest), text(range.highest)));

    int row = 0;
    m_grid->addWidget(addCaption(tr("&Entered as:"), m_scaleCombo), row, 0);
    m_grid->addWidget(m_scaleCombo, row++, 1, 1, 2, Qt::AlignLeft);
    m_grid->addWidget(addCaption(tr("&Salinity:"), m_salinityBox), row, 0);
    m_grid->addWidget(m_salinityBox, row, 1, Qt::AlignLeft);
    m_grid->addWidget(m_salinityBox->note(), row++, 2);
    m_grid->addWidget(m_notCovered, row++, 0, 1, 3);
    const auto addFigureRow = [this, &row](const QString &caption, QLabel *figure) {
        QLabel *label = addCaption(caption);
        m_grid->addWidget(label, row, 0);
        m_grid->addWidget(figure, row++, 1, 1, 2);
        m_figureRows << label << figure;
    };
    addFigureRow(tr("Practical salinity:"), m_practical);
    addFigureRow(tr("Specific gravity:"), m_gravity);
    addFigureRow(tr("Conductivity:"), m_conductivity);
    addFigureRow(tr("Density at %1:").arg(text(WaterText::temperatureText(water.m_tank.waterTemp, units))),
                 m_density);
    addFigureRow(tr("Dry salt for %1:").arg(text(WaterText::volumeText(water.m_volume, units))), m_drySalt);
    m_grid->addWidget(saltNote, row++, 1, 1, 2);
    m_grid->addWidget(m_measuredCheck, row, 0);
    m_grid->addWidget(m_measuredBox, row, 1, Qt::AlignLeft);
    m_grid->addWidget(m_measuredBox->note(), row++, 2);
    addFigureRow(tr("To bring it down:"), m_dilution);
    m_figureRows << saltNote << m_measuredCheck << m_measuredBox << m_measuredBox->note();
    m_grid->setColumnStretch(2, 1);

    connect(m_scaleCombo, &QComboBox::currentIndexChanged, this, &WaterSalinityGroup::chooseScale);
    connect(m_measuredCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_measuredBox->setEnabled(on);
        refresh();
    });

    chooseScale(m_scaleCombo->currentIndex());
    // Beyond the equation of state there is nothing to work out, and the
    // entries would change nothing that shows.
    m_notCovered->setVisible(!m_covered);
    for (QWidget *widget : std::as_const(m_figureRows))
        widget->setVisible(m_covered);
    m_salinityBox->note()->setVisible(m_covered);
    m_scaleCombo->setEnabled(m_covered);
    m_salinityBox->setEnabled(m_covered);
}

void WaterSalinityGroup::chooseScale(int scale)
{
    m_scale = SalinityScale(scale);
    const Scale look = scaleOf(m_scale);
    const Seawater::Range range = boxRangeOf(m_scale);
    for (DecimalSpinBox *box : {m_salinityBox, m_measuredBox}) {
        box->setDecimals(look.decimals);
        box->setRange(range.low, range.high);
        box->setSingleStep(look.step);
        box->setUnit(QLatin1String(look.unit));
    }
    // A salinity held is shown on the new scale; a text that gave none
    // stays as it was typed, and is read on the new scale.
    for (DecimalSpinBox *box : {m_salinityBox, m_measuredBox}) {
        if (box == m_salinityBox ? m_salinityRead : m_measuredRead)
            show(box, box == m_salinityBox ? m_salinity : m_measured);
        else
            take(box);
    }
    refresh();
}

void WaterSalinityGroup::show(DecimalSpinBox *box, double salinity) const
{
    double value = salinity;
    if (m_scale == SalinityScale::SpecificGravity)
        value = Seawater::specificGravity(salinity);
    else if (m_scale == SalinityScale::Conductivity)
        value = Seawater::conductivity(salinity);
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

std::optional<double> WaterSalinityGroup::salinityOf(const DecimalSpinBox *box) const
{
    const std::optional<double> value = box->value();
    if (!value)
        return std::nullopt;
    // The box's ends may lie a rounding beyond the scale's: they stand for
    // 0 and 42.
    const Seawater::Range exact = exactRangeOf(m_scale);
    const double onScale = std::clamp(*value, exact.low, exact.high);
    double salinity = onScale;
    if (m_scale == SalinityScale::SpecificGravity)
        salinity = Seawater::salinityFromSpecificGravity(onScale);
    else if (m_scale == SalinityScale::Conductivity)
        salinity = Seawater::salinityFromConductivity(onScale);
    if (!Seawater::coversSalinity(salinity))
        return std::nullopt;
    return salinity;
}

void WaterSalinityGroup::entryChanged(DecimalSpinBox *box)
{
    take(box);
    WaterGroup::entryChanged(box);
}

void WaterSalinityGroup::take(const DecimalSpinBox *box)
{
    // Only a value the user gave is read back: a box shows a salinity kept
    // with all its digits rounded to its own.
    const std::optional<double> salinity = salinityOf(box);
    if (box == m_salinityBox) {
        m_salinity = salinity.value_or(m_salinity);
        m_salinityRead = salinity.has_value();
    } else {
        m_measured = salinity.value_or(m_measured);
        m_measuredRead = salinity.has_value();
    }
}

void WaterSalinityGroup::refresh()
{
    if (!m_covered)
        return;
    if (!m_salinityRead) {
        for (QLabel *figure : {m_practical, m_gravity, m_conductivity, m_density, m_drySalt, m_dilution})
            figure->clear();
        return;
    }
    const UnitChoice &units = m_water.m_units;
    const double celsius = m_water.m_tank.waterTemp;
    const WaterText::SalinityFigures figures =
        WaterText::salinityFigures(m_salinity, celsius, m_water.m_volume, units);
    m_practical->setText(text(figures.salinity));
    m_gravity->setText(text(figures.specificGravity));
    m_conductivity->setText(
        tr("%1 at %2")
            .arg(text(figures.conductivityValue), text(WaterText::conductivityReferenceText(units))));
    m_density->setText(text(figures.density));
    m_drySalt->setText(text(figures.drySalt));
    m_dilution->setText(m_measuredCheck->isChecked() && m_measuredRead ? dilutionText() : QString());
}

QString WaterSalinityGroup::dilutionText() const
{
    const WaterText::DilutionFigures dilution = WaterText::dilutionFigures(
        m_measured, m_salinity, m_water.m_tank.waterTemp, m_water.m_volume, m_water.m_units);
    if (!dilution.needed)
        return tr("no fresh water needed");
    if (dilution.add.empty())
        return tr("replace %1 of tank water with fresh water").arg(text(dilution.replace));
    return tr("replace %1 of tank water with fresh water, or add %2 of fresh water")
        .arg(text(dilution.replace), text(dilution.add));
}

void WaterSalinityGroup::takeEntries(WaterSettings::Entries &entries) const
{
    entries.m_scale = m_scale;
    if (m_salinityRead)
        entries.m_salinity = m_salinity;
    entries.m_measuredOn = m_measuredCheck->isChecked();
    if (m_measuredRead)
        entries.m_measured = m_measured;
}

std::string WaterSalinityGroup::lines() const
{
    if (!m_salinityRead)
        return {};
    WaterText::Request request;
    request.salinity = m_salinity;
    if (m_measuredCheck->isChecked() && m_measuredRead)
        request.measuredSalinity = m_measured;
    return waterLines(request);
}
