#pragma once
// The application object: the state that several windows share, and the
// start-up sequence.
//
// How the pieces meet: main() builds the Qt application, the real settings
// store and the real Desktop, then one CReefwickApp over them, and calls
// InitInstance. That creates the main frame (CMainFrame) around the form
// view (CRWForm), handing each this object by reference; nothing reaches it
// through a global. The tank being edited lives in the CTankDocument held
// here: the pages commit into it, the form reads and writes tank files
// through it, and Save follows its modifiedChanged signal.
//
// The form view creates the tank property sheet (wizard/) when a tank is
// begun or opened. The sheet and its pages see this object only as a
// CSheetHost: the document, the units, the quick picks, the output font,
// Desktop and the output window. The sheet registers itself here
// (m_hWndSheet), and the four notifications (units, commit, font, output
// window) are direct, synchronous calls on the registered sheet that do
// nothing while none is registered. app/ depends on wizard/, never the
// reverse.
//
// Tests build a CReefwickApp over a MemoryProfileStore and a Desktop double;
// nothing here touches the user's real settings unless main() says so.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/TankInfo.h"
#include "core/Units.h"
#include "platform/LogFont.h"
#include "storage/QuickPick.h"
#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"

class CMainFrame;
class CTankPropSheet;
class Desktop;
class ProfileStore;
class QAction;
class QWidget;

class CReefwickApp final : public CSheetHost {
public:
    CReefwickApp(ProfileStore &profile, Desktop &desktop);
    ~CReefwickApp();
    CReefwickApp(const CReefwickApp &) = delete;
    CReefwickApp &operator=(const CReefwickApp &) = delete;

    // Start-up in its fixed order. `arguments` are the command-line words
    // after the program's name. False when the main window could not be made.
    bool InitInstance(const QStringList &arguments);

    static inline const char *const CommandLineMessage =
        "The only supported command line is:\nREEFWICK.EXE [filename.rwk]";
    static inline const char *const QuickPickMessage =
        "Unable to open QUICKPICK.CSV. Quick Picks will not be available.";

    // A command line that starts with a switch is refused as a whole: "-"
    // everywhere, and "/" on Windows only, where it does not begin a path.
    static bool IsSwitchCommandLine(const QString &commandLine);
    // True when one of the words is the switch Embedding or Automation
    // (any letter case), which keeps the Tip of the Day from showing.
    static bool HasEmbeddingSwitch(const QStringList &arguments);
    bool HasEmbeddingSwitch() const { return HasEmbeddingSwitch(m_arguments); }

    // Unit settings.
    void LoadUnitSettings();
    void SaveUnitSettings();
    void SetUnits(int length, int volume, int mass, int weight, int heat, int temperature, bool save);
    int GetLengthUnit() const { return m_nLengthUnit; }
    int GetVolumeUnit() const { return m_nVolumeUnit; }
    int GetMassUnit() const { return m_nMassUnit; }
    int GetWeightUnit() const { return m_nWeightUnit; }
    int GetHeatUnit() const { return m_nHeatUnit; }
    int GetTemperatureUnit() const { return m_nTemperatureUnit; }
    UnitChoice Units() const override;

    // Floating output window settings; SaveOutputWindowSettings is the
    // closing routine.
    void LoadOutputWindowSettings();
    void SaveOutputWindowSettings();
    void OnToggleOutputWnd();
    void OnUpdateToggleOutputWnd(QAction *action) const;

    // Output font.
    void LoadOutputFont();
    void OnOutputFont();
    QFont OutputFont() const override;

    // Quick-pick catalogue from "quickpick.csv" (see DataFilePath).
    bool LoadQuickPicks();
    const CQuickPickArray &QuickPicks() const override { return m_arrQuickPicks; }

    // Where a data file ("quickpick.csv", "tips.txt") is read from: a copy
    // in the working directory wins, so a user's own catalogue is taken;
    // else the installed one (reefwick/ under the desktop's data folders);
    // else the one the build lays out beside the program (build/default/data
    // for build/default/app/reefwick). When there is none, the bare name,
    // so that opening it fails as it always did.
    static QString DataFilePath(const QString &name);
    static QString DataFilePath(const QString &name, const QString &programDir);

    // Tip of the Day and About box.
    void ShowStartupTip();
    void OnTipOfTheDay();
    void OnAboutBox();

    // Help.
    void ShowHelpTopic(int contextId);
    void ShowHelpContents();

    // The sheet registers itself when it is created and clears the
    // registration when it is destroyed.
    void RegisterSheet(CTankPropSheet *sheet) override;
    CTankPropSheet *RegisteredSheet() const override;

    // The Results page's floating output window.
    COutputView *CreateOutputView(QWidget *owner) override;
    bool WantsOutputView() const override { return m_bShowOutputWnd; }

    // The tank being edited and its unsaved-changes flag.
    CTankDocument &Document() override { return m_document; }
    const CTankDocument &Document() const { return m_document; }

    ProfileStore &Profile() { return m_profile; }
    Desktop &GetDesktop() override { return m_desktop; }
    CMainFrame *MainFrame() const;
    // The window that owns application-wide dialogs: the main frame, or none.
    QWidget *MainWindow() const;

    // Members shared by the windows, in the program's own names.
    bool m_bOutputWndExists = false;
    int m_nOWX1 = 0, m_nOWY1 = 0, m_nOWX2 = 0, m_nOWY2 = 0;
    bool m_bShowOutputWnd = false;
    CQuickPickArray m_arrQuickPicks;
    LogFont m_logFont;
    QString m_strCommandLineFile;
    QPointer<CTankPropSheet> m_hWndSheet;
    int m_nLengthUnit = 0, m_nVolumeUnit = 0, m_nMassUnit = 0, m_nWeightUnit = 0, m_nHeatUnit = 0,
        m_nTemperatureUnit = 0;

private:
    ProfileStore &m_profile;
    Desktop &m_desktop;
    CTankDocument m_document;
    // The main window has no Qt parent; this is its one owner.
    std::unique_ptr<CMainFrame> m_pMainFrame;
    QStringList m_arguments;
};
