#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <memory>

#include "app/AboutDialog.h"
#include "app/HelpWindow.h"
#include "app/OutputWindowAccessible.h"
#include "app/ReefwickApp.h"
#include "app/ReefwickStyle.h"
#include "app/SessionEnd.h"
#include "platform/Language.h"
#include "platform/QtDesktop.h"
#include "platform/QtProfileStore.h"
#include "storage/OsFile.h"

int main(int argc, char *argv[])
{
    OsFile::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reefwick"));
    QApplication::setOrganizationName(QStringLiteral("Marrowdale Software"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    // Before any window: a text is translated when its widget is made.
    const QString language = Language::install(application);
    // The installed desktop entry's name: the desktop matches our windows to
    // it, and so to its icon and its name in the task switcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.example.marrowdale.Reefwick"));
    // The style the user chose (or Qt's default), wrapped; the application
    // takes ownership.
    QApplication::setStyle(new ReefwickStyle(QApplication::style()->name()));
    // The output window paints its report itself; this lets a screen reader
    // read it.
    QAccessible::installFactory(&OutputWindowAccessible::create);

    QtProfileStore profile;
    QtDesktop desktop;
    // The help window is made when help is first asked for, and goes before
    // the Desktop it reports web links to.
    std::unique_ptr<HelpWindow> help;
    desktop.setHelpHandler([&help, &desktop, &language](int contextId) {
        if (!help)
            help = std::make_unique<HelpWindow>(desktop, language);
        help->showTopic(contextId);
    });

    ReefwickApp app(profile, desktop, language);
    QStringList arguments = QApplication::arguments();
    // A program can be started with no arguments at all, not even its name.
    if (!arguments.isEmpty())
        arguments.removeFirst();
    if (!app.start(arguments))
        return 1;
    // From here a signal or the session's end keeps an unsaved tank; what
    // an earlier run kept that way is offered now.
    SessionEnd sessionEnd(app, &desktop);
    sessionEnd.offerRecovery();
    if (sessionEnd.ended())
        return 0;
    return application.exec();
}
