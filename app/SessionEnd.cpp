#include "app/SessionEnd.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/MainWindow.h"
#include "app/ReefwickApp.h"
#include "app/TankFormView.h"
#include "platform/Desktop.h"
#include "platform/FileText.h"
#include "platform/QtDesktop.h"
#include "platform/TerminationSignals.h"
#include "sheet/TankSheet.h"
#include "storage/OsFile.h"
#include "storage/RecoveryFile.h"

namespace {

const QString RecoveryPrefix = QStringLiteral("tank-");
const QString RecoverySuffix = QStringLiteral(".recovery");

// This program's own file; a copy of the program keeps its tank apart from
// another's that ends at the same time (a session's end ends them all).
QString ownRecoveryFile()
{
    return SessionEnd::recoveryFolder() + QLatin1Char('/') + RecoveryPrefix +
           QString::number(OsFile::processId()) + RecoverySuffix;
}

} // namespace

SessionEnd::SessionEnd(ReefwickApp &app, QtDesktop *silenced, QObject *parent)
    : QObject(parent), m_app(app), m_silenced(silenced)
{
    m_signals = new TerminationSignals(this);
    connect(m_signals, &TerminationSignals::received, this, &SessionEnd::terminate);
    // The session manager waits for the answer, so it is given in the
    // signal's own call.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData,
                Qt::DirectConnection);
}

SessionEnd::~SessionEnd() = default;

QString SessionEnd::recoveryFolder()
{
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#else
    // The XDG base directories: a relative $XDG_STATE_HOME is to be ignored.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base =
        QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/reefwick"));
#endif
}

void SessionEnd::commitData(QSessionManager &manager)
{
    if (!endSession(manager.allowsInteraction()))
        manager.cancel();
}

bool SessionEnd::endSession(bool mayAsk)
{
    TankFormView *form = m_app.mainWindow() ? m_app.mainWindow()->form() : nullptr;
    if (!form)
        return true;
    if (!mayAsk)
        return keepUnsavedTank(), true;
    const bool mayEnd = form->querySaveChanges();
    // As on close, the output window's settings are stored either way.
    m_app.preferences().saveOutputWindow();
    // No drops the changes, as it does on close: the window that the
    // session then closes asks no second time, and a signal that follows
    // keeps nothing.
    if (mayEnd)
        m_app.document().setModified(false);
    return mayEnd;
}

bool SessionEnd::keepUnsavedTank()
{
    TankFormView *form = m_app.mainWindow() ? m_app.mainWindow()->form() : nullptr;
    if (!form || !form->isSheetShown())
        return true;
    // What is typed into a field counts as well; a field that does not read
    // keeps its earlier value, and its message is not shown while the
    // program ends (m_silenced).
    form->sheet()->commitPages();
    if (!m_app.document().isModified())
        return true;
    RecoveryFile::Contents contents;
    if (form->hasFile())
        contents.path = form->pathName().toStdString();
    contents.fileName = form->fileName().toStdString();
    contents.title = form->title().toStdString();
    if (form->fileOnDisk().path() == form->pathName())
        contents.stamp = form->fileOnDisk().stamp();
    contents.tank = m_app.document().tank();

    // The folder is the user's alone, as the state folder is to be.
    const QString folder = recoveryFolder();
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return RecoveryFile::write(FileText::localPath(ownRecoveryFile()), contents);
}

void SessionEnd::terminate(int)
{
    m_ended = true;
    if (m_silenced)
        m_silenced->setSilent(true);
    keepUnsavedTank();
    // Every event loop ends, a modal dialog's as well; the windows are not
    // asked to close, which would ask about the tank that is now kept.
    QCoreApplication::exit(0);
}

void SessionEnd::offerRecovery()
{
    TankFormView *form = m_app.mainWindow() ? m_app.mainWindow()->form() : nullptr;
    if (!form)
        return;
    const QDir folder(recoveryFolder());
    QFileInfoList files = folder.entryInfoList({RecoveryPrefix + QLatin1Char('*') + RecoverySuffix},
                                               QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    for (const QFileInfo &file : files) {
        const std::string path = FileText::localPath(file.filePath());
        RecoveryFile::Contents contents;
        if (RecoveryFile::read(path, contents) != RecoveryFile::ReadResult::Ok)
            continue;
        const QString title = QString::fromStdString(contents.title);
        const auto answer = m_app.desktop().messageBox(m_app.dialogOwner(), tr(RestoreMessage).arg(title),
                                                       Desktop::Icon::Question, Desktop::Buttons::YesNo);
        // A signal that ended the program while the question stood was no
        // answer: the file stays for the next start.
        if (m_ended)
            return;
        if (answer == Desktop::Answer::Yes && !form->querySaveChanges())
            return; // the open tank stays, and so does the file, for the next start
        std::error_code error;
        std::filesystem::remove(path, error);
        if (answer == Desktop::Answer::Yes) {
            form->restoreTank(contents.tank, QString::fromStdString(contents.path),
                              QString::fromStdString(contents.fileName), title, contents.stamp);
            return;
        }
    }
}
