#pragma once
// The Type/Material page: the tank's water type and wall material, with a
// hint that explains the last choice made.

#include "wizard/TankPage.h"

class QButtonGroup;
class QLabel;

class CPropPage1 : public CTankPage {
    Q_OBJECT
public:
    explicit CPropPage1(CTankPropSheet *sheet);

    void SetWaterType(int code);
    void SetMaterial(int code);
    void LoadFromTank() override;
    bool CommitToTank() override;

protected:
    bool UpdateData(bool saveAndValidate) override;
    void OnInitDialog() override;

private:
    void OnWaterTypeClicked(int code);
    void OnMaterialClicked(int code);

    int m_nWaterType = 0;
    int m_nMaterial = 0;

    QButtonGroup *m_groupWaterType = nullptr;
    QButtonGroup *m_groupMaterial = nullptr;
};
