// The start-up of the desktop program and the About command.

#include "app/ReefwickApp.h"

#include "app/AboutDialog.h"
#include "app/MainFrame.h"
#include "app/RWForm.h"
#include "platform/Desktop.h"
#include "wizard/TankPropSheet.h"

bool CReefwickApp::IsSwitchCommandLine(const QString &commandLine)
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

bool CReefwickApp::HasEmbeddingSwitch(const QStringList &arguments)
{
    for (const QString &word : arguments) {
        if (!IsSwitchCommandLine(word))
            continue;
        const QString name = word.mid(1);
        if (name.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CReefwickApp::InitInstance(const QStringList &arguments)
{
    // The settings store was connected by whoever made this object; the
    // three-dimensional controls, the recent-file list and the shell
    // registration of the tank files have no part in a Qt start (the
    // installation registers the file type).
    LoadUnitSettings();
    LoadOutputWindowSettings();
    m_bOutputWndExists = false;
    m_hWndSheet = nullptr;

    m_arguments = arguments;
    m_strCommandLineFile = arguments.join(QLatin1Char(' '));
    if (IsSwitchCommandLine(m_strCommandLineFile)) {
        // No window exists yet to own the message.
        m_desktop.MessageBox(nullptr, QString::fromLatin1(CommandLineMessage), Desktop::Icon::Exclamation,
                             Desktop::Buttons::Ok);
        m_strCommandLineFile.clear();
    }

    m_pMainFrame = std::make_unique<CMainFrame>(this);
    m_pMainFrame->show();
    // The window is on the screen before the command-line file is read, so
    // that a failed read is told over it.
    m_pMainFrame->Form()->OnInitialUpdate();

    if (!HasEmbeddingSwitch())
        ShowStartupTip();
    m_document.SetModified(false);
    LoadOutputFont();
    if (!LoadQuickPicks())
        m_desktop.MessageBox(MainWindow(), QString::fromLatin1(QuickPickMessage), Desktop::Icon::Exclamation,
                             Desktop::Buttons::Ok);
    return true;
}

void CReefwickApp::OnAboutBox()
{
    CAboutDialog about(MainWindow());
    about.exec();
}
