#pragma once
// The Water dialog's doses: a rise of alkalinity (dKH, with its meq/L),
// calcium and magnesium (mg/L) in the tank's water, each with the grams of
// the two generic chemicals that bring it.

#include "app/WaterGroup.h"

class WaterDosingGroup : public WaterGroup {
    Q_OBJECT
public:
    WaterDosingGroup(const WaterTank &water, const WaterSettings::Entries &entries, QWidget *parent);

    void takeEntries(WaterSettings::Entries &entries) const override;
    void addToRequest(WaterText::Request &request) const override;

protected:
    void refresh() override;

private:
    struct Row {
        QDoubleSpinBox *rise = nullptr;
        QLabel *equivalent = nullptr; // alkalinity only
        QLabel *first = nullptr;
        QLabel *second = nullptr;
    };
    Row addRow(const QString &caption, const char *name, const QString &accessibleName, double highest,
               int decimals, double step, const QString &suffix, double value);
    static void show(const Row &row, const WaterText::DoseFigures &figures);

    Row m_alkalinity;
    Row m_calcium;
    Row m_magnesium;
};
