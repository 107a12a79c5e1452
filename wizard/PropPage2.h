#pragma once
// The Geometry page: shape, inside dimensions and wall thickness in the
// current length unit, or a tank size from the Quick Pick catalogue. The
// held numbers are always in the page's display unit; the record holds
// metres.

#include "storage/QuickPick.h"
#include "wizard/TankPage.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

class CPropPage2 : public CTankPage {
    Q_OBJECT
public:
    explicit CPropPage2(CTankPropSheet *sheet);

    void SetShape(int code);
    void LoadFromTank() override;
    bool CommitToTank() override;
    void FillQuickPicks();
    void OnQuickPickSelected(int index);

protected:
    bool UpdateData(bool saveAndValidate) override;
    void OnInitDialog() override;
    int WantedUnit() const override;
    void ConvertHeldValues(int from, int to) override;

private:
    void OnShapeClicked(int code);

    QComboBox *m_listQuickPick = nullptr;
    QLineEdit *m_editWidth = nullptr;
    double m_dHeight = 0.0;
    double m_dLength = 0.0;
    double m_dWidth = 0.0;
    QString m_strHeightLabel = QStringLiteral("Hei&ght:");
    QString m_strFirstLabel = QStringLiteral("L&ength:");
    QString m_strSecondLabel = QStringLiteral("Wi&dth:");
    QString m_strHeightUnit = QStringLiteral("inches");
    QString m_strLengthUnit = QStringLiteral("inches");
    QString m_strWidthUnit = QStringLiteral("inches");
    int m_nShape = 0;
    QString m_strWallLabel = QStringLiteral("Wall &Thickness:");
    double m_dWallThickness = 0.00635;
    QString m_strWallUnit;
    CQuickPick m_currentQuickPick;

    QButtonGroup *m_groupShape = nullptr;
    QLineEdit *m_editHeight = nullptr;
    QLineEdit *m_editLength = nullptr;
    QLineEdit *m_editWall = nullptr;
    QLabel *m_labelHeight = nullptr;
    QLabel *m_labelFirst = nullptr;
    QLabel *m_labelSecond = nullptr;
    QLabel *m_labelHeightUnit = nullptr;
    QLabel *m_labelLengthUnit = nullptr;
    QLabel *m_labelWidthUnit = nullptr;
    QLabel *m_labelWall = nullptr;
    QLabel *m_labelWallUnit = nullptr;
};
