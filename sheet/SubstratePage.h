#pragma once
// The Substrate page: what covers the tank's floor and how deep, the depth
// in the current length unit (the record holds metres).

#include "sheet/TankPage.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

class SubstratePage : public TankPage {
    Q_OBJECT
public:
    explicit SubstratePage(TankSheet *sheet);

    void setSubstrate(int code);
    void loadFromTank() override;
    bool commitToTank() override;

protected:
    void fillControls() override;
    void readControls(FieldReader &reader) override;
    void setUpPage() override;
    int wantedUnit() const override;
    void convertHeldValues(int from, int to) override;

private:
    void onSubstrateClicked(int code);

    int m_substrate = 0;
    double m_depth = 0.0;

    QButtonGroup *m_substrateGroup = nullptr;
    QLabel *m_depthUnitLabel = nullptr;
    QLineEdit *m_depthEdit = nullptr;
};
