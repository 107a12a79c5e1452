#pragma once
// The Type/Material page: the tank's water type and wall material, with a
// hint that explains the last choice made.

#include "sheet/TankPage.h"

class QButtonGroup;
class QLabel;

class TypeMaterialPage : public TankPage {
    Q_OBJECT
public:
    explicit TypeMaterialPage(TankSheet *sheet);

    // The hint of the water type or material `code`; a code without a name
    // leaves it.
    void showWaterType(int code);
    void showMaterial(int code);
    void showTank() override;

protected:
    void fillControls() override;
    void readControls(FieldReader &reader, Tank &tank) override;
    void setUpPage() override;

private:
    void onWaterTypeClicked(int code);
    void onMaterialClicked(int code);

    QButtonGroup *m_waterTypeGroup = nullptr;
    QButtonGroup *m_materialGroup = nullptr;
};
