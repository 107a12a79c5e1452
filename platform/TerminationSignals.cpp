#include "platform/TerminationSignals.h"

#include <QSocketNotifier>
#include <iterator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX

namespace {

// The handler may touch only what is safe in a signal: these two numbers,
// set before it is installed, and write().
int s_writeEnd = -1;
int s_readEnd = -1;
constexpr int Handled[] = {SIGTERM, SIGHUP};
struct sigaction s_previous[std::size(Handled)];

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full socket already holds a wake-up; the signal is not lost to it.
    [[maybe_unused]] const ssize_t written = ::write(s_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    int ends[2];
    if (s_writeEnd >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    // Neither end may block: the handler must return at once, and the
    // reader stops when the socket is empty.
    for (const int end : ends)
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    s_writeEnd = ends[0];
    s_readEnd = ends[1];
    m_notifier = new QSocketNotifier(s_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Calls that the signal interrupts go on, so that nothing else in the
    // program has to expect EINTR because of it.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Handled); ++i)
        ::sigaction(Handled[i], &action, &s_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < std::size(Handled); ++i)
        ::sigaction(Handled[i], &s_previous[i], nullptr);
    delete m_notifier;
    ::close(s_readEnd);
    ::close(s_writeEnd);
    s_readEnd = s_writeEnd = -1;
}

void TerminationSignals::readSignals()
{
    unsigned char byte = 0;
    while (::read(s_readEnd, &byte, 1) == 1)
        emit received(byte);
}

#else

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::readSignals() {}

#endif
