#pragma once
// The Temperature page: the air around the tank and the water wanted, in
// the current temperature unit (the record holds degrees Celsius). The
// plausible ranges follow the unit shown.

#include "sheet/TankPage.h"

class QLabel;
class QLineEdit;

class TemperaturePage : public TankPage {
    Q_OBJECT
public:
    explicit TemperaturePage(TankSheet *sheet);

    void loadFromTank() override;
    bool commitToTank() override;

protected:
    void fillControls() override;
    void readControls(FieldReader &reader) override;
    int wantedUnit() const override;
    void convertHeldValues(int from, int to) override;

private:
    double m_airTemp = 72.0;
    double m_waterTemp = 76.0;

    QLineEdit *m_airEdit = nullptr;
    QLabel *m_airUnitLabel = nullptr;
    QLineEdit *m_waterEdit = nullptr;
    QLabel *m_waterUnitLabel = nullptr;
};
