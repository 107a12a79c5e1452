#pragma once
// The Geometry page: shape, inside dimensions and wall thickness in the
// current length unit, or a tank size from the Quick Pick catalogue. The
// dimensions are TankFields over the document's metres.

#include "sheet/TankPage.h"
#include "storage/QuickPick.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

class GeometryPage : public TankPage {
    Q_OBJECT
public:
    explicit GeometryPage(TankSheet *sheet);

    // The labels, the hint and the width's state of the shape `code`; a
    // code without a name leaves them as they are.
    void showShape(int code);
    void showTank() override;
    void fillQuickPicks();
    void onQuickPickSelected(int index);

protected:
    void fillControls() override;
    void readControls(FieldReader &reader, Tank &tank) override;
    void setUpPage() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onShapeClicked(int code);

    QComboBox *m_quickPickList = nullptr;
    // True while the closed list is stepped through with the keys or the
    // wheel: the entry shown is only chosen by Enter (or from the open list).
    bool m_walkingQuickPicks = false;
    QLineEdit *m_editWidth = nullptr;
    TankField *m_fieldHeight = nullptr;
    TankField *m_fieldLength = nullptr;
    TankField *m_fieldWidth = nullptr;
    TankField *m_fieldWall = nullptr;

    QButtonGroup *m_shapeGroup = nullptr;
    QLineEdit *m_editHeight = nullptr;
    QLineEdit *m_editLength = nullptr;
    QLineEdit *m_editWall = nullptr;
    QLabel *m_firstLabel = nullptr;
    QLabel *m_secondLabel = nullptr;
    QLabel *m_labelHeightUnit = nullptr;
    QLabel *m_labelLengthUnit = nullptr;
    QLabel *m_labelWidthUnit = nullptr;
    QLabel *m_labelWallUnit = nullptr;
};
