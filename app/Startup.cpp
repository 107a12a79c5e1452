// The start-up of the desktop program and the About command.

#include "app/ReefwickApp.h"

#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/TankFormView.h"
#include "platform/Desktop.h"
#include "sheet/TankSheet.h"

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
    // installation registers the file type).
    loadUnitSettings();
    loadOutputWindowSettings();
    m_outputWindowExists = false;
    m_sheet = nullptr;

    m_arguments = arguments;
    m_commandLineFile = arguments.join(QLatin1Char(' '));
    if (isSwitchCommandLine(m_commandLineFile)) {
        // No window exists yet to own the message.
        m_desktop.messageBox(nullptr, QString::fromLatin1(CommandLineMessage), Desktop::Icon::Exclamation,
                             Desktop::Buttons::Ok);
        m_commandLineFile.clear();
    }

    m_mainWindow = std::make_unique<MainWindow>(this);
    m_mainWindow->show();
    // The window is on the screen before the command-line file is read, so
    // that a failed read is told over it.
    m_mainWindow->form()->openStartFile();

    if (!hasEmbeddingSwitch())
        showStartupTip();
    m_document.setModified(false);
    loadOutputFont();
    if (!loadQuickPicks())
        m_desktop.messageBox(dialogOwner(), QString::fromLatin1(QuickPickMessage), Desktop::Icon::Exclamation,
                             Desktop::Buttons::Ok);
    return true;
}

void ReefwickApp::showAboutBox()
{
    AboutDialog about(dialogOwner());
    about.exec();
}
