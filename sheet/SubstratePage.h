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

    // The hint of the substrate `code`; a code without a name leaves it.
    void showSubstrate(int code);

protected:
    void fillControls() override;
    void readControls(FieldReader &reader, Tank &tank) override;
    void setUpPage() override;

private:
    void onSubstrateClicked(int code);

    TankField *m_depthField = nullptr;

    QButtonGroup *m_substrateGroup = nullptr;
    QLabel *m_depthUnitLabel = nullptr;
    QLineEdit *m_depthEdit = nullptr;
};
