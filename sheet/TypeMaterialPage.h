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

    void setWaterType(int code);
    void setMaterial(int code);
    void loadFromTank() override;
    bool commitToTank() override;

protected:
    void fillControls() override;
    void readControls(FieldReader &reader) override;
    void setUpPage() override;

private:
    void onWaterTypeClicked(int code);
    void onMaterialClicked(int code);

    int m_waterType = 0;
    int m_material = 0;

    QButtonGroup *m_waterTypeGroup = nullptr;
    QButtonGroup *m_materialGroup = nullptr;
};
