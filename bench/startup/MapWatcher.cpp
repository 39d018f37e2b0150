// Starts a program and reports how long after the exec its first top-level window was mapped, with
// the program's peak resident memory and processor time at that moment, and how long after the
// exec that window was first drawn.
//
// The X server tells this watcher of every top-level window created and mapped on the root
// (SubstructureNotify), and of the first drawing into each (a Damage object made when the window
// is created, before anything can be drawn in it), so every time is taken when the server's event
// arrives, not by asking over and over. A window counts when its _NET_WM_PID names the started
// process, or when it names no process at all (a program that sets no _NET_WM_PID is taken at its
// first top-level window). The program is ended once the figures are read.
//
// Usage: startupMapWatcher [--timeout-ms N] [--settle-ms N] PROGRAM [ARGUMENT...]
// Prints one line: map_ms=... paint_ms=... cpu_ms=... hwm_kib=... settled_hwm_kib=... window=0x...
// paint_ms is -1 when the server has no Damage extension. --settle-ms reads the peak memory a
// second time that long after the first drawing, for what a program goes on loading once its
// window shows. Exit code 0 when a window mapped, 1 otherwise.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A value of the form "Name:   123 kB" from /proc/PID/status; -1 when the process is gone.
long statusKib(pid_t pid, const char *name)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return value;
}

// Processor time of the process so far, summed over its threads from /proc/PID/task/*/schedstat
// (nanoseconds, unlike the clock ticks of /proc/PID/stat, which are too coarse for a start-up).
// A thread that has already ended is not counted.
double cpuMs(pid_t pid)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR *tasks = opendir(folder.c_str());
    if (!tasks)
        return -1;
    unsigned long long totalNs = 0;
    while (const dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        FILE *file = std::fopen((folder + '/' + task->d_name + "/schedstat").c_str(), "r");
        if (!file)
            continue;
        unsigned long long runNs = 0;
        if (std::fscanf(file, "%llu", &runNs) == 1)
            totalNs += runNs;
        std::fclose(file);
    }
    closedir(tasks);
    return double(totalNs) / 1e6;
}

struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window's _NET_WM_PID, or 0 when it has none.
uint32_t windowPid(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

int pidfdOpen(pid_t pid)
{
    return int(syscall(SYS_pidfd_open, pid, 0));
}

// Ends the program: politely first, then for good.
void endProgram(pid_t pid, int pidfd)
{
    kill(pid, SIGTERM);
    pollfd exited{pidfd, POLLIN, 0};
    if (poll(&exited, 1, 2000) <= 0)
        kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int usage()
{
    std::fprintf(
        stderr,
        "usage: startupMapWatcher [--timeout-ms N] [--settle-ms N] PROGRAM [ARGUMENT...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int timeoutMs = 30000;
    int settleMs = 0;
    int first = 1;
    for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        if (std::strcmp(argv[first], "--timeout-ms") == 0)
            timeoutMs = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--settle-ms") == 0)
            settleMs = std::atoi(argv[first + 1]);
        else
            return usage();
    }
    if (first >= argc)
        return usage();

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startupMapWatcher: cannot open the display\n");
        return 1;
    }
    const int xFd = xcb_get_file_descriptor(connection);
    fcntl(xFd, F_SETFD, fcntl(xFd, F_GETFD) | FD_CLOEXEC);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    const bool haveDamage = damage && damage->present;
    if (haveDamage) {
        // The extension answers nothing until the client has said which version it speaks.
        std::free(xcb_damage_query_version_reply(connection,
                                                 xcb_damage_query_version(connection,
                                                                          XCB_DAMAGE_MAJOR_VERSION,
                                                                          XCB_DAMAGE_MINOR_VERSION),
                                                 nullptr));
    }

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has the selection in place before the program starts.
    if (const Reply<xcb_generic_error_t> error(xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
        error) {
        std::fprintf(stderr, "startupMapWatcher: cannot watch the root window\n");
        return 1;
    }

    // The child writes its start time here just before exec; the page is shared with it.
    auto *startMs = static_cast<double *>(
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (startMs == MAP_FAILED)
        return 1;
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        *startMs = nowMs();
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "startupMapWatcher: cannot run %s: %s\n", argv[first],
                     std::strerror(errno));
        _exit(127);
    }
    const int pidfd = pidfdOpen(pid);
    if (pidfd < 0) {
        std::fprintf(stderr, "startupMapWatcher: pidfd_open: %s\n", std::strerror(errno));
        endProgram(pid, -1);
        return 1;
    }

    const double deadline = nowMs() + timeoutMs;
    double mappedMs = -1;
    double paintedMs = -1;
    long hwmKib = -1;
    double cpu = -1;
    xcb_window_t mappedWindow = XCB_WINDOW_NONE;
    bool ended = false;
    // Until the window is drawn, or only mapped where there is no telling when it is drawn.
    while (!ended && (mappedMs < 0 || (haveDamage && paintedMs < 0))) {
        const double left = deadline - nowMs();
        if (left <= 0)
            break;
        pollfd waits[2] = {{xFd, POLLIN, 0}, {pidfd, POLLIN, 0}};
        if (poll(waits, 2, int(left) + 1) < 0 && errno != EINTR)
            break;
        const double arrivedMs = nowMs();
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY && haveDamage) {
                const auto *created =
                    reinterpret_cast<const xcb_create_notify_event_t *>(event.get());
                if (created->parent == root) {
                    xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection);
                }
            } else if (type == XCB_MAP_NOTIFY && mappedMs < 0) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                if (map->event != root)
                    continue;
                const uint32_t owner = windowPid(connection, map->window, pidAtom);
                if (owner == 0 || owner == uint32_t(pid)) {
                    mappedMs = arrivedMs;
                    mappedWindow = map->window;
                    // Read at once, before the program goes on to draw.
                    hwmKib = statusKib(pid, "VmHWM");
                    cpu = cpuMs(pid);
                }
            } else if (haveDamage && type == damage->first_event + XCB_DAMAGE_NOTIFY &&
                       mappedMs >= 0 && paintedMs < 0) {
                const auto *drawn =
                    reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
                if (drawn->drawable == mappedWindow)
                    paintedMs = arrivedMs;
            }
        }
        if (xcb_connection_has_error(connection))
            break;
        ended = waits[1].revents & POLLIN;
    }

    if (mappedMs < 0) {
        std::fprintf(stderr, "startupMapWatcher: %s mapped no window\n", argv[first]);
        endProgram(pid, pidfd);
        return 1;
    }
    long settledKib = hwmKib;
    if (settleMs > 0 && !ended) {
        pollfd exited{pidfd, POLLIN, 0};
        poll(&exited, 1, settleMs);
        settledKib = statusKib(pid, "VmHWM");
    }
    endProgram(pid, pidfd);
    std::printf("map_ms=%.3f paint_ms=%.3f cpu_ms=%.1f hwm_kib=%ld settled_hwm_kib=%ld "
                "window=0x%" PRIx32 "\n",
                mappedMs - *startMs, paintedMs < 0 ? -1.0 : paintedMs - *startMs, cpu, hwmKib,
                settledKib, mappedWindow);
    xcb_disconnect(connection);
    return 0;
}
