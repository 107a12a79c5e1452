#pragma once
// The Temperature page: the air around the tank and the water wanted, in
// the current temperature unit (the record holds degrees Celsius). The
// plausible ranges follow the unit shown.

#include "wizard/TankPage.h"

class QLabel;
class QLineEdit;

class CPropPage4 : public CTankPage {
    Q_OBJECT
public:
    explicit CPropPage4(CTankPropSheet *sheet);

    void LoadFromTank() override;
    bool CommitToTank() override;

protected:
    bool UpdateData(bool saveAndValidate) override;
    int WantedUnit() const override;
    void ConvertHeldValues(int from, int to) override;

private:
    double m_dAirTemp = 72.0;
    double m_dWaterTemp = 76.0;
    QString m_strAirUnit = QStringLiteral("\u00B0F");
    QString m_strWaterUnit = QStringLiteral("\u00B0F");

    QLineEdit *m_editAir = nullptr;
    QLabel *m_labelAirUnit = nullptr;
    QLineEdit *m_editWater = nullptr;
    QLabel *m_labelWaterUnit = nullptr;
};
