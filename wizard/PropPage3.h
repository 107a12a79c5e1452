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
    void OnUnitsChanged(bool refresh);
    void LoadFromTank();
    void CommitToTank();

protected:
    bool UpdateData(bool saveAndValidate) override;
    void OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnSubstrateClicked(int code);
    void OnDepthFocus();

    int m_nSubstrate = 0;
    QString m_strDepthUnit = QStringLiteral("inches");
    double m_dDepth = 0.0;
    QString m_strHint;
    int m_nDisplayUnit;

    QButtonGroup *m_groupSubstrate = nullptr;
    QLabel *m_labelDepthUnit = nullptr;
    QLineEdit *m_editDepth = nullptr;
    QLabel *m_labelHint = nullptr;
};
