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

protected:
    void readControls(FieldReader &reader, Tank &tank) override;

private:
    TankField *m_airField = nullptr;
    TankField *m_waterField = nullptr;

    QLineEdit *m_airEdit = nullptr;
    QLabel *m_airUnitLabel = nullptr;
    QLineEdit *m_waterEdit = nullptr;
    QLabel *m_waterUnitLabel = nullptr;
};
