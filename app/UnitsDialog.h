#pragma once
// The "Select Units" dialog: six lists, one per quantity, whose positions
// are the unit codes. It edits held codes only and hands them to the
// application's setUnits, which keeps, saves and announces them.

#include <QDialog>

class Preferences;
class ReefwickApp;
class QComboBox;
class QPushButton;

class UnitsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 10;

    explicit UnitsDialog(ReefwickApp &app, QWidget *parent = nullptr);

    // Reloads the codes from the settings (a first run applies and stores
    // the defaults) and holds the application's codes; `show` writes them
    // to the lists.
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
    // Held codes to the lists (false) or the lists to the held codes (true).
    void updateData(bool saveAndValidate);
    void onSelectionChanged();

    QPushButton *m_applyButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    int m_heat = 0;
    int m_length = 0;
    int m_mass = 0;
    int m_temperature = 0;
    int m_volume = 0;
    int m_weight = 0;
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
