#pragma once
// What keeps an unsaved tank when the program is ended from outside: the
// desktop session's end asks about it as closing the window does; SIGTERM
// and SIGHUP, which ask nobody, write it to a recovery file in the user's
// state folder and end the program; and the next start offers what such a
// file holds, then removes the file.
//
// Recovery files are "tank-PID.recovery" in reefwick/ under the user's
// state folder ($XDG_STATE_HOME, else ~/.local/state). One that is damaged
// or not this user's own (RecoveryFile.h) is left where it is and never
// offered.

#include <QCoreApplication>
#include <QObject>
#include <QString>

class QtDesktop;
class QSessionManager;
class ReefwickApp;
class TerminationSignals;

class SessionEnd : public QObject {
    Q_OBJECT
public:
    static inline const char *const RestoreMessage = QT_TRANSLATE_NOOP(
        "SessionEnd", "Reefwick was ended before the changes to %1 were saved.\n\nRestore them?");

    // `silenced`, when given, is the Desktop the program shows its messages
    // through: silent while a signal ends it.
    explicit SessionEnd(ReefwickApp &app, QtDesktop *silenced = nullptr, QObject *parent = nullptr);
    ~SessionEnd() override;

    static QString recoveryFolder();

    // At start-up, after the window is shown: offers each recovery file in
    // turn, the newest first, until one is restored. Each one answered is
    // removed.
    void offerRecovery();

    // The session is ending. With `mayAsk`, the unsaved tank is asked about
    // as on close, and false (Cancel, or a save that failed) stops the end;
    // without, it goes to a recovery file. True when the session may end.
    bool endSession(bool mayAsk);

    // Writes the open tank to this program's recovery file when it holds
    // unsaved changes; true when there was nothing to keep or it was kept.
    bool keepUnsavedTank();

    // What a termination signal does: keeps the tank, ends the event loop.
    void terminate(int signalNumber);
    // Whether a signal ended the program: main() then returns instead of
    // starting its event loop, which would forget that it is to end.
    bool ended() const { return m_ended; }

private:
    void commitData(QSessionManager &manager);

    ReefwickApp &m_app;
    QtDesktop *m_silenced;
    TerminationSignals *m_signals = nullptr;
    bool m_ended = false;
};
