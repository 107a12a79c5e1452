#pragma once
// The Geometry page: shape, inside dimensions and wall thickness in the
// current length unit, or a tank size from the Quick Pick catalogue. The
// held numbers are always in the page's display unit; the record holds
// metres.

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

    void setShape(int code);
    void loadFromTank() override;
    bool commitToTank() override;
    void fillQuickPicks();
    void onQuickPickSelected(int index);

protected:
    void fillControls() override;
    void readControls(FieldReader &reader) override;
    void setUpPage() override;
    int wantedUnit() const override;
    void convertHeldValues(int from, int to) override;

private:
    void onShapeClicked(int code);

    QComboBox *m_quickPickList = nullptr;
    QLineEdit *m_widthEdit = nullptr;
    double m_height = 0.0;
    double m_length = 0.0;
    double m_width = 0.0;
    int m_shape = 0;
    double m_wallThickness = 0.00635;
    QuickPick m_currentQuickPick;

    QButtonGroup *m_shapeGroup = nullptr;
    QLineEdit *m_heightEdit = nullptr;
    QLineEdit *m_lengthEdit = nullptr;
    QLineEdit *m_wallEdit = nullptr;
    QLabel *m_firstLabel = nullptr;
    QLabel *m_secondLabel = nullptr;
    QLabel *m_heightUnitLabel = nullptr;
    QLabel *m_lengthUnitLabel = nullptr;
    QLabel *m_widthUnitLabel = nullptr;
    QLabel *m_wallUnitLabel = nullptr;
};
