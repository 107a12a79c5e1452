#include "app/ReefwickApp.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <cmath>

#include "app/AboutDialog.h"
#include "app/FirstFrame.h"
#include "app/MainWindow.h"
#include "app/OutputWindow.h"
#include "app/TankFormView.h"
#include "app/TipDialog.h"
#include "platform/Desktop.h"
#include "platform/FileText.h"
#include "platform/OutputFont.h"
#include "sheet/TankSheet.h"
#include "storage/Settings.h"

using Settings::Key;

ReefwickApp::ReefwickApp(ProfileStore &profile, Desktop &desktop, QString language)
    : m_desktop(desktop), m_preferences(profile), m_language(std::move(language))
{
    QObject::connect(&m_preferences, &Preferences::settingsGivenUp, &m_preferences, [this] {
        m_desktop.messageBox(dialogOwner(),
                             QCoreApplication::translate("ReefwickApp", SettingsGivenUpMessage),
                             Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    });
}

ReefwickApp::~ReefwickApp()
{
    // The main frame owns the form view, which owns the sheet and with it
    // the output window; all of them still reach this object while they go,
    // so the frame goes first, while every member is whole.
    m_mainWindow.reset();
}

MainWindow *ReefwickApp::mainWindow() const
{
    return m_mainWindow.get();
}

QWidget *ReefwickApp::dialogOwner() const
{
    return m_mainWindow.get();
}

OutputView *ReefwickApp::createOutputView(QWidget *owner)
{
    return new OutputWindow(m_preferences, owner);
}

void ReefwickApp::toggleOutputWindow()
{
    m_preferences.setOutputWindowWanted(!m_preferences.outputWindowWanted());
}

int ReefwickApp::displayDpi() const
{
    if (m_mainWindow && m_mainWindow->form())
        if (const TankSheet *sheet = m_mainWindow->form()->sheet())
            return sheet->logicalDpiY();
    return m_desktop.screenDpiY();
}

void ReefwickApp::chooseOutputFont()
{
    const int dpi = displayDpi();
    const FontChoice &current = m_preferences.outputFontChoice();
    QFont initial = toQFont(current);
    // The dialog lists sizes in points: a pixel height shows as the nearest
    // half point (13 pixels at 96 dpi as 10, not 9.75).
    if (current.height < 0 && dpi > 0)
        initial.setPointSizeF(std::round(-current.height * 144.0 / dpi) / 2.0);
    const std::optional<QFont> chosen = m_desktop.chooseFont(dialogOwner(), initial);
    if (!chosen)
        return;
    m_preferences.setOutputFont(fromQFont(*chosen, dpi), fontSizeTenths(*chosen, dpi));
}

QString ReefwickApp::dataFilePath(const QString &name)
{
    return dataFilePath(name, QCoreApplication::applicationDirPath());
}

QString ReefwickApp::dataFilePath(const QString &name, const QString &programDir)
{
    // The working directory is not searched: started from the desktop menu
    // it is the home folder, where a stray "tips.txt" must not become the
    // Tip of the Day.
    const QString relative = QStringLiteral("reefwick/") + name;
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &folder : folders) {
        // Anything under the name counts, even a file that cannot be read:
        // it is refused with the usual message rather than silently passed
        // over for another catalogue.
        const QFileInfo copy(folder + QLatin1Char('/') + relative);
        if (copy.exists() || copy.isSymLink())
            return copy.filePath();
    }
    // res/CMakeLists.txt copies the data files to <build>/data, and the
    // program is built in <build>/app.
    if (!programDir.isEmpty()) {
        const QString built = QDir::cleanPath(programDir + QStringLiteral("/../data/") + name);
        if (QFileInfo(built).isFile())
            return built;
    }
    // Where the user's own copy would go; opening it fails as it always did.
    return folders.isEmpty() ? QString() : folders.constFirst() + QLatin1Char('/') + relative;
}

bool ReefwickApp::loadQuickPicks(bool &skipped)
{
    const QString path = dataFilePath(QString::fromLatin1(QuickPickFile::FileName));
    return QuickPickFile::load(FileText::localPath(path), m_quickPicks, skipped);
}

void ReefwickApp::showHelpTopic(HelpTopic topic)
{
    m_desktop.showHelpTopic(topic);
}

void ReefwickApp::showHelpContents()
{
    m_desktop.showHelpContents();
}

bool ReefwickApp::isSwitchCommandLine(const QString &commandLine)
{
    if (commandLine.startsWith(QLatin1Char('-')))
        return true;
#ifdef Q_OS_WIN
    return commandLine.startsWith(QLatin1Char('/'));
#else
    // Every absolute path begins with "/" here, so it cannot mark a switch.
    return false;
#endif
}

bool ReefwickApp::hasEmbeddingSwitch(const QStringList &arguments)
{
    for (const QString &word : arguments) {
        if (!isSwitchCommandLine(word))
            continue;
        const QString name = word.mid(1);
        if (name.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool ReefwickApp::start(const QStringList &arguments)
{
    // The settings store was connected by whoever made this object; the
    // three-dimensional controls, the recent-file list and the shell
    // registration of the tank files have no part in a Qt start (the
    // installation registers the file type). What the start-up writes (the
    // first run's units, the Tip of the Day's place, the font keys) reaches
    // the settings file in one sync, once the main window's first frame is
    // on the screen (or when the program ends before it).
    m_startUpWrites.emplace(m_preferences);
    m_preferences.loadUnits();
    m_preferences.loadOutputWindow();

    m_arguments = arguments;
    m_commandLineFile = arguments.join(QLatin1Char(' '));
    if (isSwitchCommandLine(m_commandLineFile)) {
        // No window exists yet to own the message.
        m_desktop.messageBox(nullptr, QCoreApplication::translate("ReefwickApp", CommandLineMessage),
                             Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
        m_commandLineFile.clear();
    }

    m_mainWindow = std::make_unique<MainWindow>(this);
    m_mainWindow->show();
    // The window icon is drawn from its SVG once the first frame is on the
    // screen: drawing it first would load the SVG engine and render every
    // size before that frame.
    runAfterFirstFrame(m_mainWindow.get(), [this] {
        QApplication::setWindowIcon(QIcon(QString::fromLatin1(AboutDialog::IconResource)));
        m_startUpWrites.reset();
    });
    // The window is on the screen before the command-line file is read, so
    // that a failed read is told over it.
    m_mainWindow->form()->openStartFile();

    if (!hasEmbeddingSwitch())
        showStartupTip();
    m_document.setModified(false);
    m_preferences.loadOutputFont(displayDpi());
    bool skipped = false;
    if (!loadQuickPicks(skipped))
        m_desktop.messageBox(dialogOwner(), QCoreApplication::translate("ReefwickApp", QuickPickMessage),
                             Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    else if (skipped)
        m_desktop.messageBox(dialogOwner(),
                             QCoreApplication::translate("ReefwickApp", QuickPickTooLargeMessage),
                             Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    return true;
}

void ReefwickApp::showAboutBox()
{
    AboutDialog about(dialogOwner());
    about.exec();
}

void ReefwickApp::showStartupTip()
{
    // The dialog is built only to be shown: a start-up without it still
    // moves on by one tip, with no window made before the main window's
    // first frame.
    if (!m_preferences.tipsAtStartUp()) {
        TipDialog::passOverTip(m_preferences, m_desktop, dialogOwner(), m_language);
        return;
    }
    TipDialog dialog(m_preferences, m_desktop, dialogOwner(), m_language);
    dialog.exec();
}

void ReefwickApp::showTipOfTheDay()
{
    TipDialog dialog(m_preferences, m_desktop, dialogOwner(), m_language);
    dialog.exec();
}
