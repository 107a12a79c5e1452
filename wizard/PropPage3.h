#pragma once
// The Substrate page: what covers the tank's floor and how deep, the depth
// in the current length unit (the record holds metres).

#include "wizard/TankPage.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

class CPropPage3 : public CTankPage {
    Q_OBJECT
public:
    explicit CPropPage3(CTankPropSheet *sheet);

    void SetSubstrate(int code);
    void LoadFromTank() override;
    bool CommitToTank() override;

protected:
    bool UpdateData(bool saveAndValidate) override;
    void OnInitDialog() override;
    int WantedUnit() const override;
    void ConvertHeldValues(int from, int to) override;

private:
    void OnSubstrateClicked(int code);

    int m_nSubstrate = 0;
    QString m_strDepthUnit = QStringLiteral("inches");
    double m_dDepth = 0.0;

    QButtonGroup *m_groupSubstrate = nullptr;
    QLabel *m_labelDepthUnit = nullptr;
    QLineEdit *m_editDepth = nullptr;
};
