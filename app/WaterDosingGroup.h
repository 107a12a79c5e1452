#pragma once
// The Water dialog's doses of alkalinity, calcium and magnesium, each with
// the grams of the two generic chemicals that bring it. Each is entered as
// the rise wanted or, with "measured now", as a target and the level a
// test gives now, whose difference is the rise. Alkalinity is entered in
// the unit of the keeper's test kit (dKH, meq/L or ppm as CaCO3) and held
// in dKH; calcium and magnesium in mg/L. A rise above what the log's
// corrections allow in a day is cautioned: the dose is to be spread over
// days, as the Log window spreads a correction.

#include <optional>

#include "app/WaterGroup.h"

class QCheckBox;
class QComboBox;

class WaterDosingGroup : public WaterGroup {
    Q_OBJECT
public:
    WaterDosingGroup(const WaterTank &water, const WaterSettings::Entries &entries, QWidget *parent);

    void takeEntries(WaterSettings::Entries &entries) const override;
    std::string lines() const override;

protected:
    void refresh() override;
    void entryChanged(DecimalSpinBox *box) override;

private:
    enum class Element { Alkalinity, Calcium, Magnesium };
    // What the settings hold for a row, dKH or mg/L, and whether the boxes
    // give it now.
    struct Held {
        double value = 0.0;
        double opened = 0.0; // what the settings held
        bool read = true;
    };
    struct Row {
        Element element = Element::Alkalinity;
        DecimalSpinBox *entry = nullptr; // the rise, or with measured now the target
        DecimalSpinBox *measured = nullptr;
        QLabel *rise = nullptr; // the rise worked out, and alkalinity's other units
        QLabel *first = nullptr;
        QLabel *second = nullptr;
        Held heldRise, target, level;
    };

    void addRow(Row &row, const QString &caption, const char *name);
    // Shows the row's entries in the boxes, as measured now asks and in the
    // alkalinity unit chosen.
    void showRow(Row &row);
    // The box's value in dKH or mg/L; none while the box has no value.
    std::optional<double> held(const Row &row, const DecimalSpinBox *box) const;
    void take(Row &row, const DecimalSpinBox *box);
    // The rise to dose for, dKH or mg/L; none while an entry it needs has
    // no value.
    std::optional<double> riseOf(const Row &row) const;
    void showFigures(const Row &row);
    // The caution line of a row whose rise is more than a day's; empty
    // otherwise.
    QString cautionOf(const Row &row) const;
    void chooseAlkalinityUnit(int unit);
    void chooseMeasured(bool on);
    QString alkalinityText(double dkh) const;

    Dosing::AlkalinityUnit m_unit;
    QComboBox *m_unitCombo = nullptr;
    QCheckBox *m_measuredCheck = nullptr;
    QLabel *m_entryHeading = nullptr;
    QLabel *m_caution = nullptr;
    Row m_alkalinity;
    Row m_calcium;
    Row m_magnesium;
};
