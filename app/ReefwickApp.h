#pragma once
// The application object: the state that several windows share, and the
// start-up sequence.
//
// How the pieces meet: main() builds the Qt application, the real settings
// store and the real Desktop, then one ReefwickApp over them, and calls
// start. That creates the main frame (MainWindow) around the form
// view (TankFormView), handing each this object by reference; nothing reaches it
// through a global. The tank being edited lives in the TankDocument held
// here: the pages commit into it, the form reads and writes tank files
// through it, and Save follows its modifiedChanged signal.
//
// The form view creates the tank property sheet (sheet/) when a tank is
// begun or opened. The sheet and its pages see this object only as a
// SheetHost: the document, the units, the quick picks, the output font,
// Desktop and the output window. The sheet registers itself here
// (m_sheet), and the four notifications (units, commit, font, output
// window) are direct, synchronous calls on the registered sheet that do
// nothing while none is registered. app/ depends on sheet/, never the
// reverse.
//
// Tests build a ReefwickApp over a MemoryProfileStore and a Desktop double;
// nothing here touches the user's real settings unless main() says so.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/Tank.h"
#include "core/Units.h"
#include "platform/LogFont.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "storage/QuickPick.h"

class MainWindow;
class TankSheet;
class Desktop;
class ProfileStore;
class QAction;
class QWidget;

class ReefwickApp final : public SheetHost {
public:
    ReefwickApp(ProfileStore &profile, Desktop &desktop);
    ~ReefwickApp();
    ReefwickApp(const ReefwickApp &) = delete;
    ReefwickApp &operator=(const ReefwickApp &) = delete;

    // Start-up in its fixed order. `arguments` are the command-line words
    // after the program's name. False when the main window could not be made.
    bool start(const QStringList &arguments);

    static inline const char *const CommandLineMessage =
        "The only supported command line is:\nREEFWICK.EXE [filename.rwk]";
    static inline const char *const QuickPickMessage =
        "Unable to open QUICKPICK.CSV. Quick Picks will not be available.";

    // A command line that starts with a switch is refused as a whole: "-"
    // everywhere, and "/" on Windows only, where it does not begin a path.
    static bool isSwitchCommandLine(const QString &commandLine);
    // True when one of the words is the switch Embedding or Automation
    // (any letter case), which keeps the Tip of the Day from showing.
    static bool hasEmbeddingSwitch(const QStringList &arguments);
    bool hasEmbeddingSwitch() const { return hasEmbeddingSwitch(m_arguments); }

    // Unit settings.
    void loadUnitSettings();
    void saveUnitSettings();
    void setUnits(int length, int volume, int mass, int weight, int heat, int temperature, bool save);
    int lengthUnit() const { return m_lengthUnit; }
    int volumeUnit() const { return m_volumeUnit; }
    int massUnit() const { return m_massUnit; }
    int weightUnit() const { return m_weightUnit; }
    int heatUnit() const { return m_heatUnit; }
    int temperatureUnit() const { return m_temperatureUnit; }
    UnitChoice units() const override;

    // Floating output window settings; saveOutputWindowSettings is the
    // closing routine.
    void loadOutputWindowSettings();
    void saveOutputWindowSettings();
    void toggleOutputWindow();
    void updateToggleOutputAction(QAction *action) const;

    // Output font.
    void loadOutputFont();
    void chooseOutputFont();
    QFont outputFont() const override;

    // Quick-pick catalogue from "quickpick.csv" (see dataFilePath).
    bool loadQuickPicks();
    const QuickPickList &quickPicks() const override { return m_quickPicks; }

    // Where a data file ("quickpick.csv", "tips.txt") is read from: a copy
    // in the working directory wins, so a user's own catalogue is taken;
    // else the installed one (reefwick/ under the desktop's data folders);
    // else the one the build lays out beside the program (build/default/data
    // for build/default/app/reefwick). When there is none, the bare name,
    // so that opening it fails as it always did.
    static QString dataFilePath(const QString &name);
    static QString dataFilePath(const QString &name, const QString &programDir);

    // Tip of the Day and About box.
    void showStartupTip();
    void showTipOfTheDay();
    void showAboutBox();

    // Help.
    void showHelpTopic(int contextId);
    void showHelpContents();

    // The sheet registers itself when it is created and clears the
    // registration when it is destroyed.
    void registerSheet(TankSheet *sheet) override;
    TankSheet *registeredSheet() const override;

    // The Results page's floating output window.
    OutputView *createOutputView(QWidget *owner) override;
    bool wantsOutputView() const override { return m_outputWindowWanted; }

    // The tank being edited and its unsaved-changes flag.
    TankDocument &document() override { return m_document; }
    const TankDocument &document() const { return m_document; }

    ProfileStore &profile() { return m_profile; }
    Desktop &desktop() override { return m_desktop; }
    MainWindow *mainWindow() const;
    // The window that owns application-wide dialogs: the main frame, or none.
    QWidget *dialogOwner() const;

    // Members shared by the windows, in the program's own names.
    bool m_outputWindowExists = false;
    int m_outputLeft = 0, m_outputTop = 0, m_outputRight = 0, m_outputBottom = 0;
    bool m_outputWindowWanted = false;
    QuickPickList m_quickPicks;
    LogFont m_logFont;
    QString m_commandLineFile;
    QPointer<TankSheet> m_sheet;
    int m_lengthUnit = 0, m_volumeUnit = 0, m_massUnit = 0, m_weightUnit = 0, m_heatUnit = 0,
        m_temperatureUnit = 0;

private:
    ProfileStore &m_profile;
    Desktop &m_desktop;
    TankDocument m_document;
    // The main window has no Qt parent; this is its one owner.
    std::unique_ptr<MainWindow> m_mainWindow;
    QStringList m_arguments;
};
