#include "app/WaterChangeGroup.h"

#include <QGridLayout>
#include <QLabel>

#include "app/DecimalSpinBox.h"

WaterChangeGroup::WaterChangeGroup(const WaterTank &water, const WaterSettings::Entries &entries,
                                   QWidget *parent)
    : WaterGroup(tr("Water change"), water, parent)
{
    setObjectName(QStringLiteral("changeGroup"));
    m_percentBox = addSpinBox("changePercent", tr("Water change"), WaterText::MinChangePercent,
                              WaterText::MaxChangePercent, 1, 1.0, tr("%"), entries.m_changePercent);
    m_volume = addFigure("changeVolume");
    m_level = addFigure("levelDrop");
    m_remaining = addFigure("pollutantLeft");
    m_beyond = addFigure("beyondSubstrate");

    m_grid->addWidget(addCaption(tr("Cha&nge:"), m_percentBox), 0, 0);
    m_grid->addWidget(m_percentBox, 0, 1);
    m_grid->addWidget(m_percentBox->note(), 0, 2);
    m_grid->addWidget(m_volume, 0, 3);
    m_grid->addWidget(m_beyond, 1, 0, 1, 4);
    QLabel *levelCaption = addCaption(tr("Level down:"));
    QLabel *remainingCaption = addCaption(tr("A pollutant falls to:"));
    m_grid->addWidget(levelCaption, 2, 0);
    m_grid->addWidget(m_level, 2, 1, 1, 3);
    m_grid->addWidget(remainingCaption, 3, 0);
    m_grid->addWidget(m_remaining, 3, 1, 1, 3);
    m_grid->setColumnStretch(3, 1);
    m_figureRows = {m_volume, levelCaption, m_level, remainingCaption, m_remaining};
    refresh();
}

void WaterChangeGroup::refresh()
{
    const std::optional<double> percent = m_percentBox->value();
    if (!percent) {
        for (QLabel *figure : {m_volume, m_level, m_remaining, m_beyond})
            figure->clear();
        for (QWidget *widget : std::as_const(m_figureRows))
            widget->show();
        m_beyond->hide();
        return;
    }
    const WaterText::WaterChangeFigures figures =
        WaterText::waterChangeFigures(m_water.m_tank, m_water.m_volume, *percent, m_water.m_units);
    const bool beyond = !figures.aboveSubstrate.empty();
    for (QWidget *widget : std::as_const(m_figureRows))
        widget->setVisible(!beyond);
    m_beyond->setVisible(beyond);
    m_beyond->setText(tr("The change is more than the %1 of the water above the substrate.")
                          .arg(text(figures.aboveSubstrate)));
    m_volume->setText(text(figures.volume));
    m_level->setText(
        tr("%1 (%2 per %3)").arg(text(figures.levelDrop), text(figures.perVolume), text(figures.levelStep)));
    if (!figures.changesToHalve)
        m_remaining->setText(text(figures.remaining));
    else if (*figures.changesToHalve == 1)
        m_remaining->setText(tr("%1 (half after 1 change)").arg(text(figures.remaining)));
    else
        m_remaining->setText(tr("%1 (half after %2 changes)")
                                 .arg(text(figures.remaining), QString::number(*figures.changesToHalve)));
}

void WaterChangeGroup::takeEntries(WaterSettings::Entries &entries) const
{
    if (const std::optional<double> percent = m_percentBox->value())
        entries.m_changePercent = *percent;
}

std::string WaterChangeGroup::lines() const
{
    WaterText::Request request;
    request.changePercent = m_percentBox->value();
    return waterLines(request);
}
