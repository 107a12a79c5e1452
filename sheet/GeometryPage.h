#pragma once
// The Geometry page: shape, dimensions and wall thickness in the current
// length unit, or a tank size from the Quick Pick catalogue, and how far
// below the top the water stands. The dimensions are TankFields over the
// document's metres, which are always the inside ones; with "outside"
// chosen the page shows and reads the outside measures instead
// (core/OutsideMeasures), with the inside ones they give under them.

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
    void onEntryChosen(int index);
    bool showsOutside() const;
    // The outside measures of the document's tank in the dimension edits.
    void showOutside();
    // Reads the outside measures, the shape and the wall, and keeps the
    // inside measures they give.
    void readOutside(FieldReader &reader, Tank &tank);
    void showInside();

    // What an outside measure's edit was last given: its text and the
    // measure in metres, so that text left as shown reads back exactly.
    struct OutsideShown {
        QString text;
        double metres = 0.0;
    };
    OutsideShown m_outsideShown[3]; // length, width, height
    int m_outsideUnit = -1;
    double m_outsideWall = 0.0;
    Shape m_outsideShape{-1};
    QComboBox *m_entryBox = nullptr;
    QLabel *m_insideLabel = nullptr;
    QLineEdit *m_editGap = nullptr;
    QLabel *m_labelGapUnit = nullptr;
    TankField *m_fieldGap = nullptr;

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
