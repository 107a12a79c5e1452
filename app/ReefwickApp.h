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
// The user's choices (units, output font, the output window's wish and
// place, the wall-strength target, the Water dialog's entries, the last
// folder, the Tip of the Day's place) live in the Preferences held here,
// which signals each change; the pages, the output window and the dialogs
// connect to it. The settings store is handed to the Preferences alone. The form view creates the tank sheet
// (sheet/) when a tank is begun or opened. The sheet and its pages see this object only as a SheetHost: the
// document, the preferences, the quick picks, Desktop and the output window. app/ depends on sheet/, never
// the reverse.
//
// Tests build a ReefwickApp over a MemoryProfileStore and a Desktop double;
// nothing here touches the user's real settings unless main() says so.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

#include "core/Tank.h"
#include "core/Units.h"
#include "platform/HelpTopic.h"
#include "platform/Language.h"
#include "platform/Preferences.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "storage/QuickPick.h"

class MainWindow;
class Desktop;
class ProfileStore;
class QAction;
class QWidget;

class ReefwickApp final : public SheetHost {
public:
    // `language` picks the help topics and the tips file (platform/Language.h).
    ReefwickApp(ProfileStore &profile, Desktop &desktop,
                QString language = QString::fromLatin1(Language::SourceLanguage));
    ~ReefwickApp();
    ReefwickApp(const ReefwickApp &) = delete;
    ReefwickApp &operator=(const ReefwickApp &) = delete;

    // Start-up in its fixed order. `arguments` are the command-line words
    // after the program's name. False when the main window could not be made.
    bool start(const QStringList &arguments);

    static inline const char *const CommandLineMessage =
        QT_TRANSLATE_NOOP("ReefwickApp", "The only supported command line is:\nREEFWICK.EXE [filename.rwk]");
    static inline const char *const QuickPickMessage =
        QT_TRANSLATE_NOOP("ReefwickApp", "Unable to open QUICKPICK.CSV. Quick Picks will not be available.");
    static inline const char *const QuickPickTooLargeMessage = QT_TRANSLATE_NOOP(
        "ReefwickApp",
        "QUICKPICK.CSV is too large. Only the Quick Picks at its start are available; the rest was skipped.");

    // Ours: told once, when a write of the settings found their lock held by
    // another program that did not let go in time.
    static inline const char *const SettingsGivenUpMessage = QT_TRANSLATE_NOOP(
        "ReefwickApp", "Another program keeps the settings file locked, so Reefwick cannot save its "
                       "settings. Changes to them are not kept until Reefwick is started again.");

    // A command line that starts with a switch is refused as a whole: "-"
    // everywhere, and "/" on Windows only, where it does not begin a path.
    static bool isSwitchCommandLine(const QString &commandLine);
    // True when one of the words is the switch Embedding or Automation
    // (any letter case), which keeps the Tip of the Day from showing.
    static bool hasEmbeddingSwitch(const QStringList &arguments);
    bool hasEmbeddingSwitch() const { return hasEmbeddingSwitch(m_arguments); }

    Preferences &preferences() override { return m_preferences; }
    const Preferences &preferences() const { return m_preferences; }

    // Settings > Floating Output Window. Only the wish changes here (the
    // menu's check mark follows it); it reaches the settings when the
    // program closes.
    void toggleOutputWindow();
    // Settings > Output Font...
    void chooseOutputFont();

    // Quick-pick catalogue from "quickpick.csv" (see dataFilePath); false
    // when it cannot be opened. `skipped` tells that only its start was
    // read (see QuickPickFile::load).
    bool loadQuickPicks(bool &skipped);
    const QuickPickList &quickPicks() const override { return m_quickPicks; }
    void setQuickPicks(QuickPickList picks) { m_quickPicks = std::move(picks); }
    // The tank file named on the command line, empty for none.
    const QString &commandLineFile() const { return m_commandLineFile; }

    // Where a data file ("quickpick.csv", "tips.txt") is read from:
    // reefwick/ under the desktop's data folders, the user's own first
    // (~/.local/share/reefwick, so a user's own catalogue wins), then the
    // installed ones (/usr/local/share, /usr/share); else the one the build
    // lays out beside the program (build/default/data for
    // build/default/app/reefwick). When there is none, the path of the
    // user's own copy, so that opening it fails.
    static QString dataFilePath(const QString &name);
    static QString dataFilePath(const QString &name, const QString &programDir);
    // The language of the texts, as main() chose it from the desktop's.
    const QString &language() const { return m_language; }

    // Tip of the Day and About box.
    void showStartupTip();
    void showTipOfTheDay();
    void showAboutBox();

    // Help.
    void showHelpTopic(HelpTopic topic);
    void showHelpContents();

    // The Results page's floating output window.
    OutputView *createOutputView(QWidget *owner) override;

    // The tank being edited and its unsaved-changes flag.
    TankDocument &document() override { return m_document; }
    const TankDocument &document() const { return m_document; }

    // The screen the output font is built for: the open sheet's, else the
    // desktop's.
    int displayDpi() const;
    Desktop &desktop() override { return m_desktop; }
    MainWindow *mainWindow() const;
    // The window that owns application-wide dialogs: the main frame, or none.
    QWidget *dialogOwner() const;

private:
    Desktop &m_desktop;
    TankDocument m_document;
    Preferences m_preferences;
    // What the start-up writes waits for the main window's first frame, so
    // that the settings file's sync is not drawn out before it.
    std::optional<Preferences::SyncHold> m_startUpWrites;
    QuickPickList m_quickPicks;
    QString m_commandLineFile;
    // The main window has no Qt parent; this is its one owner.
    std::unique_ptr<MainWindow> m_mainWindow;
    QStringList m_arguments;
    QString m_language;
};
