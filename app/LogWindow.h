#pragma once
// Tools > Log: the log of the open tank in a window of its own beside the
// main window, not modal. A table of the entries, newest first, with Add,
// Edit and Delete (a delete can be undone while the window is open); a
// chart of one quantity with the keeper's target range; what the tank
// uses of alkalinity, calcium and magnesium and the daily dose that holds
// it, over days and with test-kit uncertainties the keeper may change; CSV
// import and export. The log is the SQLite file beside the tank file
// (log/LogStore); the window's choices are kept through
// storage/LogSettings.

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/Tank.h"
#include "core/TankLog.h"
#include "core/Units.h"
#include "platform/HelpTopic.h"
#include "storage/LogSettings.h"

class Desktop;
class LogChart;
class LogStore;
class LogTableModel;
class Preferences;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

class LogWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr HelpTopic HelpContext = HelpTopic::Log;

    LogWindow(const QString &logPath, Preferences &preferences, Desktop &desktop, QWidget *parent = nullptr);
    ~LogWindow() override;

    // Opens the log; false (with message()) when it is refused.
    bool open();
    QString message() const;
    QString logPath() const;
    // The tank the log belongs to, for its water volume, and the units.
    void setTank(const Tank &tank, const UnitChoice &units);

    void addEntry();
    void editEntry();
    void deleteEntry();
    void undoDelete();
    void importCsv();
    void exportCsv();
    void showHelp();

    const std::vector<TankLog::Entry> &entries() const;
    // The consumption lines as shown.
    QStringList consumptionLines() const;
    LogChart *chart() const { return m_chart; }

private:
    void refresh();
    void refreshChart();
    void refreshConsumption();
    void chooseChart();
    void keepSettings();
    void showTargets();
    QString storeEntry(TankLog::Entry &entry, bool editing);
    const TankLog::Entry *selected() const;
    void select(std::int64_t id);
    void updateButtons();

    Preferences &m_preferences;
    Desktop &m_desktop;
    std::unique_ptr<LogStore> m_store;
    LogSettings::Entries m_settings;
    UnitChoice m_units;
    double m_volume = 0.0; // m^3, the tank's net water
    std::vector<TankLog::Entry> m_deleted;

    LogChart *m_chart = nullptr;
    QComboBox *m_quantity = nullptr;
    QCheckBox *m_targetOn = nullptr;
    QDoubleSpinBox *m_targetLow = nullptr;
    QDoubleSpinBox *m_targetHigh = nullptr;
    QTableView *m_table = nullptr;
    LogTableModel *m_model = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_undo = nullptr;
    QSpinBox *m_days = nullptr;
    QDoubleSpinBox *m_uncertainty[3] = {};
    QLabel *m_lines = nullptr;
    bool m_showing = false; // while the fields are set from the settings
};
