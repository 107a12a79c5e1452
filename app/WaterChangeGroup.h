#pragma once
// The Water dialog's water change: a percentage of the water, with its
// volume, how far the level drops and the volume per centimetre (or inch)
// of level, and what it leaves of a pollutant the new water does not
// carry. A change larger than the water above the substrate says so
// instead of giving a level below the substrate.

#include "app/WaterGroup.h"

class WaterChangeGroup : public WaterGroup {
    Q_OBJECT
public:
    WaterChangeGroup(const WaterTank &water, const WaterSettings::Entries &entries, QWidget *parent);

    void takeEntries(WaterSettings::Entries &entries) const override;
    std::string lines() const override;

protected:
    void refresh() override;

private:
    DecimalSpinBox *m_percentBox = nullptr;
    QLabel *m_volume = nullptr;
    QLabel *m_level = nullptr;
    QLabel *m_remaining = nullptr;
    QLabel *m_beyond = nullptr;
    QList<QWidget *> m_figureRows;
};
