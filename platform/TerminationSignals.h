#pragma once
// The signals by which a program is told to end without being asked
// (SIGTERM: a plain kill, a system shutting down; SIGHUP: its terminal
// closed), brought into the event loop: the handler only writes the
// signal's number into a socket pair, whose other end a QSocketNotifier
// watches, so that whatever the program does about it runs as any other
// event, outside the handler. One object at a time; it puts the signals'
// earlier handling back when it goes. On Windows, which has neither signal,
// it never fires.

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    // In the event loop, once for each signal that arrived.
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};
