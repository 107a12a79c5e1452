#pragma once
// The "Wall Strength" dialog: for the tank on the pages, one row per flat
// panel with the thickness it needs, how far it bows, the stress in it,
// its safety factor (glass) and the verdict, in the user's length unit,
// with what the figures assume said in words. The target safety factor for
// glass is one of the preferences; changing it works the table out again,
// and the one taken last is kept when the dialog closes.

#include <QDialog>
#include <QString>

#include "core/Tank.h"
#include "core/WallStrength.h"
#include "platform/HelpTopic.h"

class Desktop;
class Preferences;
class DecimalSpinBox;
class QLabel;
class QTableWidget;

class WallStrengthDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr HelpTopic HelpContext = HelpTopic::WallStrength;
    static inline const char *const Assumptions =
        QT_TRANSLATE_NOOP("WallStrengthDialog", "Annealed float glass (or cast acrylic), each panel held "
                                                "on all four edges (top braced), water to the "
                                                "top, bottom supported at its edges.");
    // The same with the water standing below the top: the panels are
    // loaded only as deep as it stands. %1 %2 is the gap and its unit.
    static inline const char *const AssumptionsBelowTheTop =
        QT_TRANSLATE_NOOP("WallStrengthDialog", "Annealed float glass (or cast acrylic), each panel held "
                                                "on all four edges (top braced), water %1 %2 below the "
                                                "top and the panels loaded to its depth, bottom "
                                                "supported at its edges.");

    // `tank` is in metres, as the record holds it; `lengthUnit` is the
    // unit code the figures are shown in.
    WallStrengthDialog(const Tank &tank, int lengthUnit, Preferences &preferences, Desktop &desktop,
                       QWidget *parent = nullptr);

    void showHelp();

    void done(int result) override;

private:
    // The table as text: a heading row, then a row per panel, the cells
    // separated by tabs, so that it pastes into a spreadsheet as a table.
    QString tableText() const;
    void copyToClipboard();
    void takeTarget();
    void recalculate();
    QString length(double metres) const;

    Tank m_tank;
    int m_lengthUnit;
    Preferences &m_preferences;
    Desktop &m_desktop;
    WallStrengthCheck m_strength;
    // The target the table is worked out for, and whether the box gives it.
    double m_target;
    bool m_targetRead = true;

    QLabel *m_wallLabel = nullptr;
    QLabel *m_notCoveredLabel = nullptr;
    QTableWidget *m_table = nullptr;
    DecimalSpinBox *m_targetSpin = nullptr;
};
