#pragma once
// The "Select Units" dialog: six lists, one per quantity, whose positions
// are the unit codes. It edits a held unit choice only and hands it to the
// preferences, which keep, save and announce it.

#include <QDialog>

#include "core/Units.h"
#include "platform/HelpTopic.h"

class Preferences;
class ReefwickApp;
class QComboBox;
class QPushButton;

class UnitsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr HelpTopic HelpContext = HelpTopic::Units;

    explicit UnitsDialog(ReefwickApp &app, QWidget *parent = nullptr);

    // Holds the codes the program uses now (what the pages show, whatever
    // the settings file says meanwhile); `show` writes them to the lists.
    void loadUnits(bool show);
    // Reads the lists and applies them, saved.
    void applyUnits();

    void acceptChoice();
    void apply();
    void restoreDefaults();
    void showHelp();

    QPushButton *applyButton() const { return m_applyButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

private:
    // The held choice to the lists, and the lists to the held choice.
    void showValues();
    void readFields();
    void onSelectionChanged();

    QPushButton *m_applyButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    // The codes last loaded, applied or set back to the defaults; the lists
    // may show others the user has picked since.
    UnitChoice m_choice;
    ReefwickApp &m_app;
    Preferences &m_preferences;

    QComboBox *m_lengthCombo = nullptr;
    QComboBox *m_volumeCombo = nullptr;
    QComboBox *m_massCombo = nullptr;
    QComboBox *m_weightCombo = nullptr;
    QComboBox *m_heatCombo = nullptr;
    QComboBox *m_temperatureCombo = nullptr;
    bool m_writing = false;
};
