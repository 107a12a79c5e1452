#pragma once
// The main window: a fixed-size frame around the form view with the menu
// bar and the keyboard accelerators. The form view answers the File
// commands; the frame opens the Units dialog and the two web pages,
// completes the Help menu the first time the menu bar is used, and lets the
// form view ask about unsaved changes when the window is closed.

#include <QMainWindow>
#include <QMenu>
#include <QPointer>

class CReefwickApp;
class CRWForm;
class QAction;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static inline const char *const HelpCaption = "&Help";
    static inline const char *const TipCaption = "Ti&p of the Day...";

    explicit CMainFrame(CReefwickApp *app, QWidget *parent = nullptr);
    ~CMainFrame() override;

    CRWForm *Form() const { return m_pForm; }

    // Completes the Help menu; run whenever the menu bar is about to be used.
    void OnInitMenu();
    void OnUnits();
    // Tools > Wall Strength: the pages are read, then the dialog shows
    // whether the walls of that tank are thick enough.
    void OnWallStrength();
    void OnMakerWebPage();
    void OnProductWebPage();

    // Fixes the window's size so that the form fits exactly.
    void FitToForm();
    // File > Exit: the user has already agreed, so the window closes
    // without asking again.
    void CloseWithoutAsking();

    QMenu *FileMenu() const { return m_pFileMenu; }
    QMenu *SettingsMenu() const { return m_pSettingsMenu; }
    QMenu *ToolsMenu() const { return m_pToolsMenu; }
    QMenu *HelpMenu() const { return m_pHelpMenu; }
    QAction *ToggleOutputAction() const { return m_actToggleOutput; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateMenus();
    void CentreOnScreen();

    CReefwickApp *m_pApp;
    CRWForm *m_pForm = nullptr;
    QMenu *m_pFileMenu = nullptr;
    QMenu *m_pSettingsMenu = nullptr;
    QMenu *m_pToolsMenu = nullptr;
    QAction *m_actWallStrength = nullptr;
    // The Help menu last found (or made) by OnInitMenu.
    QPointer<QMenu> m_pHelpMenu;
    QAction *m_actToggleOutput = nullptr;
    bool m_bCloseConfirmed = false;
};
