// Times one start of a program up to its first mapped top-level window and
// up to the first frame painted into it.
//
//   startup_probe [--timeout MS] TITLE PROGRAM [ARGUMENT...]
//
// Prints "MILLISECONDS KIBIBYTES PROCESSOR FRAME": the time from just before
// the program is started until the X server maps its top-level window titled
// TITLE, the program's resident memory at that moment, the processor time
// (ms) its threads used until then, and the time from the start until the
// program first draws into that window (its first frame on the screen). The
// program is then killed.
//
// It listens for the MapNotify that the X server sends to every client that
// selected SubstructureNotify on the root window, so nothing polls and no
// other process competes with the program for the processor while it starts.
// The selection is in force before the program is started, so an early map
// cannot be missed. Each top-level window is watched for drawing (the
// Damage extension) from its creation on, before it can be mapped, so the
// first frame cannot be missed either. Both programs of the benchmark go
// through this same launcher, so whatever it costs is the same on both sides
// of the ratio.
//
// Plain xcb, no Qt: the probe must not load what it is measuring.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

// A program that has not mapped its window by then is taken as hung.
constexpr int DefaultTimeoutMs = 30000;

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::string> TextProperty(xcb_connection_t *connection, xcb_window_t window,
                                        xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    if (!reply || reply->format != 8)
        return std::nullopt;
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<uint32_t> CardinalProperty(xcb_connection_t *connection, xcb_window_t window,
                                         xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

long ResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// Processor time of all the program's threads so far, from the scheduler's
// own nanosecond account: unlike the time to the window it hardly moves when
// other work shares the machine, so it tells a real change from noise.
double ProcessorMs(pid_t pid)
{
    double total = 0;
    std::error_code error;
    for (const auto &task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns)
            total += ns / 1e6;
    }
    return total;
}

// A pidfd turns the program's exit into one more event to wait for; kernels
// without it fall back to a short wake-up that only asks waitpid.
int OpenPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

} // namespace

int main(int argc, char **argv)
{
    int timeoutMs = DefaultTimeoutMs;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeoutMs = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first < 2 || timeoutMs <= 0) {
        std::fprintf(stderr, "usage: %s [--timeout MS] TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[first];
    char **command = argv + first + 1;

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot connect to the X server\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t netWmPid = Atom(connection, "_NET_WM_PID");

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "startup_probe: the X server has no Damage extension\n");
        return 2;
    }
    Reply<xcb_damage_query_version_reply_t> damageVersion(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr),
        &std::free);
    if (!damageVersion) {
        std::fprintf(stderr, "startup_probe: the Damage extension does not answer\n");
        return 2;
    }
    const uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(
                connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)),
            &std::free);
        error) {
        std::fprintf(stderr, "startup_probe: cannot listen on the root window\n");
        return 2;
    }
    const int xFd = xcb_get_file_descriptor(connection);
    fcntl(xFd, F_SETFD, FD_CLOEXEC);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("startup_probe: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(command[0], command);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    const int pidFd = OpenPidFd(pid);

    int result = 1;
    // The window titled TITLE once it is mapped, what was measured then, and
    // how long the program was held still for it (left out of the frame's
    // time).
    xcb_window_t mappedWindow = XCB_NONE;
    double mappedMs = 0, heldMs = 0, processorMs = 0;
    long residentKib = -1;
    for (;;) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection)) {
                std::fprintf(stderr, "startup_probe: lost the X server\n");
                break;
            }
            const double waited = NowMs() - start;
            if (waited > timeoutMs) {
                if (mappedWindow == XCB_NONE)
                    std::fprintf(stderr, "startup_probe: no window \"%s\" within %d ms\n", title.c_str(),
                                 timeoutMs);
                else
                    std::fprintf(stderr, "startup_probe: nothing drawn into \"%s\" within %d ms\n",
                                 title.c_str(), timeoutMs);
                break;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "startup_probe: %s ended before it mapped a window\n", command[0]);
                return 1;
            }
            pollfd fds[2] = {{xFd, POLLIN, 0}, {pidFd, POLLIN, 0}};
            const int remaining = timeoutMs - static_cast<int>(waited) + 1;
            poll(fds, pidFd >= 0 ? 2 : 1, pidFd >= 0 ? remaining : std::min(remaining, 100));
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        const double now = NowMs();
        if (type == XCB_CREATE_NOTIFY) {
            // Every new top-level window is watched for drawing; one that
            // is gone again by then gives an error event, which is passed
            // over like any other.
            const auto *create = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (create->parent == root && !create->override_redirect)
                xcb_damage_create(connection, xcb_generate_id(connection), create->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
            std::free(event);
            continue;
        }
        if (type == damageNotify) {
            const auto *drawn = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
            const bool first = mappedWindow != XCB_NONE && drawn->drawable == mappedWindow;
            std::free(event);
            if (!first)
                continue;
            std::printf("%.2f %ld %.2f %.2f\n", mappedMs - start, residentKib, processorMs,
                        now - start - heldMs);
            result = 0;
            break;
        }
        const bool isMap = type == XCB_MAP_NOTIFY;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
        const bool topLevel = isMap && map->event == root && !map->override_redirect;
        const xcb_window_t window = map->window;
        std::free(event);
        if (!topLevel || mappedWindow != XCB_NONE)
            continue;
        // Freeze the program where it stands, so that its memory is read as
        // it was at the map and not after the first paint.
        kill(pid, SIGSTOP);
        const bool ours = CardinalProperty(connection, window, netWmPid) == static_cast<uint32_t>(pid);
        std::optional<std::string> name = TextProperty(connection, window, netWmName);
        if (!name)
            name = TextProperty(connection, window, XCB_ATOM_WM_NAME);
        if (ours && name == title) {
            mappedWindow = window;
            mappedMs = now;
            residentKib = ResidentKib(pid);
            processorMs = ProcessorMs(pid);
        } else if (ours) {
            std::fprintf(stderr, "startup_probe: passed over a window \"%s\" after %.2f ms\n",
                         name ? name->c_str() : "", now - start);
        }
        heldMs += NowMs() - now;
        kill(pid, SIGCONT);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    return result;
}
