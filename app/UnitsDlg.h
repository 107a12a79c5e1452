#pragma once
// The "Select Units" dialog: six lists, one per quantity, whose positions
// are the unit codes. It edits held codes only and hands them to the
// application's SetUnits, which keeps, saves and announces them.

#include <QDialog>

class CReefwickApp;
class QComboBox;
class QPushButton;

class CUnitsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 10;

    explicit CUnitsDlg(CReefwickApp &app, QWidget *parent = nullptr);

    // Reloads the codes from the settings (a first run applies and stores
    // the defaults) and holds the application's codes; `show` writes them
    // to the lists.
    void LoadUnits(bool show);
    // Reads the lists and applies them, saved.
    void ApplyUnits();

    void OnOK();
    void OnApply();
    void OnDefaults();
    void OnHelp();

    QPushButton *ApplyButton() const { return m_btnApply; }
    QPushButton *CancelButton() const { return m_btnCancel; }

private:
    // Held codes to the lists (false) or the lists to the held codes (true).
    void UpdateData(bool saveAndValidate);
    void OnSelectionChanged();

    QPushButton *m_btnApply = nullptr;
    QPushButton *m_btnCancel = nullptr;
    int m_nHeat = 0;
    int m_nLength = 0;
    int m_nMass = 0;
    int m_nTemperature = 0;
    int m_nVolume = 0;
    int m_nWeight = 0;
    CReefwickApp &m_app;

    QComboBox *m_cboLength = nullptr;
    QComboBox *m_cboVolume = nullptr;
    QComboBox *m_cboMass = nullptr;
    QComboBox *m_cboWeight = nullptr;
    QComboBox *m_cboHeat = nullptr;
    QComboBox *m_cboTemperature = nullptr;
    bool m_bWriting = false;
};
