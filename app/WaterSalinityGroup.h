#pragma once
// The Water dialog's salinity: the target entered as practical salinity,
// specific gravity or conductivity, with the other two, the density at the
// tank's temperature and the dry salt for the tank; and, when asked for,
// a salinity measured now with the fresh water that brings it down. Both
// entries use the scale chosen, and both are kept as practical salinity,
// so a gravity typed in shows again as it was typed.

#include <optional>

#include "app/WaterGroup.h"

class QCheckBox;
class QComboBox;

class WaterSalinityGroup : public WaterGroup {
    Q_OBJECT
public:
    WaterSalinityGroup(const WaterTank &water, const WaterSettings::Entries &entries, QWidget *parent);

    void takeEntries(WaterSettings::Entries &entries) const override;
    std::string lines() const override;

protected:
    void refresh() override;
    void entryChanged(DecimalSpinBox *box) override;

private:
    // The advice for the measured salinity, worded here.
    QString dilutionText() const;
    void chooseScale(int scale);
    // Shows `salinity` (ppt) in the box on the scale chosen.
    void show(DecimalSpinBox *box, double salinity) const;
    // The salinity of the box's value on the scale chosen; none when the
    // box has no value.
    std::optional<double> salinityOf(const DecimalSpinBox *box) const;
    // Holds what the box gives, or that it gives nothing.
    void take(const DecimalSpinBox *box);

    WaterSettings::SalinityScale m_scale;
    // The salinities held, ppt, and whether the boxes give them: a box
    // whose text reads as no salinity leaves what it held alone.
    double m_salinity;
    double m_measured;
    bool m_salinityRead = true;
    bool m_measuredRead = true;
    bool m_covered;

    QComboBox *m_scaleCombo = nullptr;
    DecimalSpinBox *m_salinityBox = nullptr;
    QCheckBox *m_measuredCheck = nullptr;
    DecimalSpinBox *m_measuredBox = nullptr;
    QLabel *m_practical = nullptr;
    QLabel *m_gravity = nullptr;
    QLabel *m_conductivity = nullptr;
    QLabel *m_density = nullptr;
    QLabel *m_drySalt = nullptr;
    QLabel *m_dilution = nullptr;
    QLabel *m_notCovered = nullptr;
    QList<QWidget *> m_figureRows;
};
