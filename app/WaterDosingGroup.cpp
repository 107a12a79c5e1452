#include "app/WaterDosingGroup.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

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
} // namespace

WaterDosingGroup::WaterDosingGroup(const WaterTank &water, const WaterSettings::Entries &entries,
                                   QWidget *parent)
    : WaterGroup(tr("Dosing"), water, parent)
{
    setObjectName(QStringLiteral("dosingGroup"));
    m_alkalinity = addRow(tr("&Alkalinity:"), "alkalinity", tr("Alkalinity rise"),
                          WaterSettings::MaxAlkalinityRise, 2, 0.1, tr(" dKH"), entries.m_alkalinityDkh);
    m_calcium = addRow(tr("Ca&lcium:"), "calcium", tr("Calcium rise"), WaterSettings::MaxElementRise, 1, 1.0,
                       tr(" mg/L"), entries.m_calciumMgPerLitre);
    m_magnesium = addRow(tr("Ma&gnesium:"), "magnesium", tr("Magnesium rise"), WaterSettings::MaxElementRise,
                         1, 1.0, tr(" mg/L"), entries.m_magnesiumMgPerLitre);
    m_grid->setColumnStretch(4, 1);
    refresh();
}

WaterDosingGroup::Row WaterDosingGroup::addRow(const QString &caption, const char *name,
                                               const QString &accessibleName, double highest, int decimals,
                                               double step, const QString &suffix, double value)
{
    const QByteArray base(name);
    Row row;
    row.rise = addSpinBox(name, accessibleName, 0.0, highest, decimals, step, suffix, value);
    row.equivalent = addFigure((base + "Equivalent").constData());
    row.first = addFigure((base + "First").constData());
    row.second = addFigure((base + "Second").constData());
    const int at = m_grid->rowCount();
    m_grid->addWidget(addCaption(caption, row.rise), at, 0);
    m_grid->addWidget(row.rise, at, 1);
    m_grid->addWidget(row.equivalent, at, 2);
    m_grid->addWidget(row.first, at, 3);
    m_grid->addWidget(row.second, at, 4);
    return row;
}

void WaterDosingGroup::show(const Row &row, const WaterText::DoseFigures &figures)
{
    row.equivalent->setText(text(figures.equivalent));
    // The core names the chemicals in English; the names are keys here.
    row.first->setText(tr("%1 %2").arg(text(figures.firstGrams), tr(figures.firstChemical)));
    row.second->setText(
        tr("or %1").arg(tr("%1 %2").arg(text(figures.secondGrams), tr(figures.secondChemical))));
}

void WaterDosingGroup::refresh()
{
    const double volume = m_water.m_volume;
    show(m_alkalinity, WaterText::alkalinityFigures(m_alkalinity.rise->value(), volume));
    show(m_calcium, WaterText::calciumFigures(m_calcium.rise->value(), volume));
    show(m_magnesium, WaterText::magnesiumFigures(m_magnesium.rise->value(), volume));
}

void WaterDosingGroup::takeEntries(WaterSettings::Entries &entries) const
{
    entries.m_alkalinityDkh = m_alkalinity.rise->value();
    entries.m_calciumMgPerLitre = m_calcium.rise->value();
    entries.m_magnesiumMgPerLitre = m_magnesium.rise->value();
}

void WaterDosingGroup::addToRequest(WaterText::Request &request) const
{
    request.doses =
        WaterText::Doses{m_alkalinity.rise->value(), m_calcium.rise->value(), m_magnesium.rise->value()};
}
