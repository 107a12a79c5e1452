#pragma once
// The main window: a fixed-size frame around the form view with the menu
// bar and the keyboard accelerators. The form view answers the File
// commands; the frame opens the Units dialog, the tools and the two web
// pages, and lets the form view ask about unsaved changes when the window
// is closed. The actions' state follows the signals of the form view and
// the preferences: no menu recomputes anything when it opens.

#include <QMainWindow>
#include <QMenu>
#include <QPointer>

class ReefwickApp;
class TankFormView;
class QAction;
class LogWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const char *const HelpCaption = QT_TRANSLATE_NOOP("MainWindow", "&Help");
    static inline const char *const TipCaption = QT_TRANSLATE_NOOP("MainWindow", "Ti&p of the Day...");

    explicit MainWindow(ReefwickApp *app, QWidget *parent = nullptr);
    ~MainWindow() override;

    TankFormView *form() const { return m_form; }

    void chooseUnits();
    // Tools > Wall Strength: the pages are read, then the dialog shows
    // whether the walls of that tank are thick enough.
    void showWallStrength();
    // Tools > Water: the pages are read, then the dialog works out
    // salinity, doses and water changes for that tank's water.
    void showWater();
    // Tools > Floor Load: the pages are read, then the dialog tells what
    // that tank and its stand put on the floor.
    void showFloorLoad();
    // Tools > Log: the log of the open tank, beside the main window; a tank
    // without a file is saved first.
    void showLog();
    LogWindow *logWindow() const;
    void openMakerWebPage();
    void openProductWebPage();

    // Fixes the window's size so that the form fits exactly.
    void fitToForm();
    // File > Exit: the user has already agreed, so the window closes
    // without asking again.
    void closeWithoutAsking();

    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *settingsMenu() const { return m_settingsMenu; }
    QMenu *toolsMenu() const { return m_toolsMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    QAction *toggleOutputAction() const { return m_toggleOutputAction; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void centreOnScreen();

    ReefwickApp *m_app;
    TankFormView *m_form = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_settingsMenu = nullptr;
    QMenu *m_toolsMenu = nullptr;
    QAction *m_wallStrengthAction = nullptr;
    QAction *m_waterAction = nullptr;
    QAction *m_floorLoadAction = nullptr;
    QAction *m_logAction = nullptr;
    QPointer<LogWindow> m_log;
    QMenu *m_helpMenu = nullptr;
    QAction *m_toggleOutputAction = nullptr;
    bool m_closeConfirmed = false;
};
