// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as a user sees it: from launching the program to its first painted window, watched from
// outside. The probe's windows run on a private Xvfb; this program sees each top-level window
// mapped (SubstructureNotify on the root, there being no window manager) and painted (DAMAGE
// reports covering the whole window, and for Form1 the sketch's teal frame in a grab, so that a
// frame painted before the drawing does not count). The peak memory is the killed probe's maximum
// resident set. Form1, the bare window and the floor window (the bare one with Form1's texts)
// alternate round by round, the probes on one processor, Xvfb on another and this program on a
// third, as on one shared processor each would wait for the others.

#include "bench_figures.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

// Launches a probe program again and again and measures how long each start takes to map and fully
// paint its main window, and how much memory it needs at its peak. main picks the processors, lets
// OutsideBench start and join the X server, makes one unrecorded start of each kind, then takes
// the rounds and prints ratios and medians. Within a start, X events carry the control: creation
// begins the damage watch, mapping singles out the main window, and damage reports fill a pixel
// map until it is complete. A failure while measuring ends the whole process through fail.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Bounds the wait for Xvfb's display number as well as the wait for a probe's paint.
constexpr auto paintTimeout = std::chrono::seconds(10);
// Bounds both the time a child gets between SIGTERM and SIGKILL and the time its window may
// outlive it.
constexpr auto exitTimeout = std::chrono::seconds(5);

// Smaller windows of the probe (Qt's helpers, were one ever mapped) are not the main window.
constexpr int mainWindowMinWidth = 320;
constexpr int mainWindowMinHeight = 240;

// Form1's sketch frame: 5 pixels of (0, 192, 192) from client pixel (22, 30), below the menu bar;
// this corner of the window holds a stretch of it whatever the menu bar's height.
constexpr int tealSearchWidth = 160;
constexpr int tealSearchHeight = 200;
// Five rows across a side 5 pixels wide already make 25, so a short stretch of the frame is enough
// while a few stray pixels are not.
constexpr int tealPixelsNeeded = 25;

// One sort of window to measure: mode is the probe's first argument, label is for the summary, and
// showsSketch adds the search for the teal frame to the test for a finished paint.
struct Kind {
    const char* mode;
    const char* label;
    bool showsSketch;
};

constexpr std::array<Kind, 3> kinds{{
    {"form1", "Form1", true},
    {"bare", "bare QMainWindow", false},
    {"floor", "floor (bare + Form1's texts)", false},
}};
// These indices must follow the order of kinds, since the report picks its runs by them.
constexpr std::size_t form1Index = 0;
constexpr std::size_t bareIndex = 1;
constexpr std::size_t floorIndex = 2;

// The figures of one start. Both times count from just before the fork, and the memory is in KiB,
// the unit of ru_maxrss on Linux.
struct Run {
    double mapMilliseconds = 0.0;
    double paintedMilliseconds = 0.0;
    long peakKilobytes = 0;
};

// The three processors coincide in part when fewer than three are allowed. The allowed count lets
// the report say so.
struct Cpus {
    int probe = 0;
    int server = 0;
    int self = 0;
    int allowed = 0;
};

// Does not return. std::exit runs no destructors of local objects, so the OutsideBench in main is
// not torn down on this path.
[[noreturn]] void fail(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("outside start-up benchmark: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
    // The probe and Xvfb die with this process (their parent-death signal).
    std::exit(1);
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The rest of the time as a poll timeout, at most one second, so callers must check the deadline
// themselves after a timeout. With 2.5 s left it gives 1000, and with 0.4 ms left or the deadline
// past it gives 0, on which poll returns at once.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1000));
}

// Reads the processors this process may use, so a limit set from outside is kept. It must run
// before pinTo, which narrows that same set to one.
Cpus pickCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        fail("sched_getaffinity: %s", std::strerror(errno));
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            allowed.push_back(cpu);
    }
    if (allowed.empty())
        fail("no processor to run on");
    // From the top, away from processor 0 and the interrupts it tends to take.
    const auto from = [&](std::size_t back) {
        // Counts back from the highest and stops at the lowest. With 0 to 3 allowed the picks are
        // 3, 2 and 1; with 0 and 1 they are 1, 0 and 0; a single processor serves all three.
        return allowed[allowed.size() - 1 - std::min(back, allowed.size() - 1)];
    };
    return {from(0), from(1), from(2), static_cast<int>(allowed.size())};
}

// Children forked later inherit this setting, but spawnPinned replaces it in the child before the
// new program starts.
void pinTo(int cpu) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        fail("sched_setaffinity to processor %d: %s", cpu, std::strerror(errno));
}

// A file in memory for a child's stderr, shown only when the child fails.
int makeErrorFile(const char* name) {
    // Close-on-exec keeps this descriptor itself out of the children. Their stdout and stderr are
    // dup2 copies, which do not carry the flag.
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        fail("memfd_create: %s", std::strerror(errno));
    return fd;
}

// Returns at most the last 2000 bytes: of 5000 it skips the first 3000. The child's descriptor
// shares the file offset, so the text is read with pread, which leaves the offset at the end,
// where further output belongs.
std::string tailOf(int fd) {
    const off_t size = lseek(fd, 0, SEEK_END);
    if (size <= 0)
        return {};
    const off_t from = size > 2000 ? size - 2000 : 0;
    std::string text(static_cast<std::size_t>(size - from), '\0');
    const ssize_t got = pread(fd, text.data(), text.size(), from);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

// Needed because execve takes a path and does not search PATH itself. Directories are tried from
// left to right, and the first with an executable of that name wins.
std::string findInPath(const char* program) {
    const char* const path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
    while (true) {
        const std::size_t colon = rest.find(':');
        std::string candidate(rest.substr(0, colon));
        candidate += '/';
        candidate += program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        // No colon left means that the candidate just tried was the last one.
        if (colon == std::string_view::npos)
            fail("%s not found in PATH (Debian package xvfb; make deps installs it)", program);
        rest.remove_prefix(colon + 1);
    }
}

// The pidfd turns readable when the process ends, so one poll can wait for the exit and for X
// events together.
struct Child {
    pid_t pid = -1;
    int pidfd = -1;
};

// Starts a program on one processor. It dies with this process, so that a failed or interrupted
// benchmark leaves no Xvfb or probe behind. Only system calls between fork and exec.
Child spawnPinned(int cpu, const std::vector<const char*>& argv, char* const* envp, int stdoutFd,
                  int stderrFd, int keepFd) {
    // Opened before the fork, so that a failure is reported in the ordinary way by the parent.
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (devNull < 0)
        fail("open /dev/null: %s", std::strerror(errno));
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    // Taken before the fork, for the child to compare with its own parent.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork: %s", std::strerror(errno));
    if (pid == 0) {
        // The parent check has to follow prctl: had the parent died before the death signal was
        // set, no signal would come, but getppid would already name another process. Exit status
        // 126 tells a failure in this setup from 127, a failed exec.
        if (sched_setaffinity(0, sizeof one, &one) != 0 || prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 ||
            getppid() != parent || dup2(devNull, STDIN_FILENO) < 0 ||
            dup2(stdoutFd, STDOUT_FILENO) < 0 || dup2(stderrFd, STDERR_FILENO) < 0)
            _exit(126);
        if (keepFd >= 0) {
            // Descriptor flags belong to the process, so clearing close-on-exec here leaves the
            // parent's descriptor as it was, and other children do not inherit it.
            const int flags = fcntl(keepFd, F_GETFD);
            if (flags < 0 || fcntl(keepFd, F_SETFD, flags & ~FD_CLOEXEC) != 0)
                _exit(126);
        }
        execve(argv[0], const_cast<char* const*>(argv.data()), envp);
        static constexpr char message[] = "exec failed\n";
        [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
        // _exit skips the exit handlers and the stdio buffers copied from the parent, whose
        // pending output would otherwise be written twice.
        _exit(127);
    }
    close(devNull);
    // Through syscall: glibc 2.36's <sys/pidfd.h> lacks the C linkage a C++ caller needs.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    // A child that has ended keeps its pid until it is waited for, so the pidfd names the right
    // process even if the program is already gone.
    if (pidfd < 0)
        fail("pidfd_open: %s", std::strerror(errno));
    return {pid, pidfd};
}

std::string describeStatus(int status) {
    char text[64];
    if (WIFEXITED(status))
        std::snprintf(text, sizeof text, "exit status %d", WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        std::snprintf(text, sizeof text, "signal %d (%s)", WTERMSIG(status),
                      strsignal(WTERMSIG(status)));
    else
        std::snprintf(text, sizeof text, "status %d", status);
    return text;
}

// Ends a child with SIGTERM (SIGKILL if it lingers) and returns its rusage.
rusage endChild(const Child& child, int& status) {
    // A child that is already gone is no error here. For one that ended but was not yet waited
    // for, the signal changes nothing and the status stays that of its own end.
    if (kill(child.pid, SIGTERM) != 0 && errno != ESRCH)
        fail("kill: %s", std::strerror(errno));
    pollfd exited{child.pidfd, POLLIN, 0};
    // Returns at once if the child has ended, and otherwise after at most 5000 ms.
    const int ready = poll(&exited, 1, static_cast<int>(exitTimeout.count() * 1000));
    if (ready < 0)
        fail("poll: %s", std::strerror(errno));
    // Zero means that the time ran out with the child still running. The wait below then blocks
    // until SIGKILL has taken effect.
    if (ready == 0 && kill(child.pid, SIGKILL) != 0 && errno != ESRCH)
        fail("kill: %s", std::strerror(errno));
    rusage usage{};
    pid_t waited = 0;
    do {
        // wait4 gives the usage of this one child, whereas getrusage for all children would give
        // the largest peak of any so far. It also reaps the child, so endChild may be called only
        // once for each.
        waited = wait4(child.pid, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    if (waited != child.pid)
        fail("wait4: %s", std::strerror(errno));
    close(child.pidfd);
    return usage;
}

// Windows die with their client, and a grab may meet a window being unmapped: those errors are
// the ordinary end of a probe's windows. Any other is a fault of this program.
int onXError(Display* display, XErrorEvent* error) {
    // Xlib ignores the value returned here and carries on. The failed request then shows at its
    // caller, as a null image or a zero status, and is handled there.
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        error->error_code == BadMatch)
        return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    fail("X error: %s (request %d.%d)", text, error->request_code, error->minor_code);
}

// Which pixels of the main window the probe has drawn so far.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> drawn;
    long count = 0;

    // Forgets all that was drawn, since pixels painted at another size say nothing about the new
    // one.
    void reset(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        drawn.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        count = 0;
    }
    void add(int x, int y, int w, int h) {
        // Clips the rectangle to the window: with x = -5 and w = 20, columns 0 to 14 are marked. A
        // rectangle wholly outside leaves the loops nothing to do.
        const int x0 = std::max(x, 0), y0 = std::max(y, 0);
        const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
        for (int row = y0; row < y1; ++row) {
            std::uint8_t* const line = drawn.data() + static_cast<std::size_t>(row) * width;
            for (int column = x0; column < x1; ++column) {
                // Counts a pixel only the first time it is drawn, so the same 10 by 10 area
                // reported twice adds 100 and not 200.
                count += line[column] == 0;
                line[column] = 1;
            }
        }
    }
    [[nodiscard]] bool complete() const {
        // Without the width test a map that was never sized would pass as complete, as its count
        // and its area are both 0.
        return width > 0 && count == static_cast<long>(width) * height;
    }
};

// One channel of a pixel as 0..255, whatever the visual's mask.
unsigned channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    // Ends because the mask has at least one bit set, which the test above makes sure of.
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const unsigned long top = mask >> shift;
    // Scales by the largest value the mask can hold. With mask 0x00ff00 the pixel 0x00c0c0 gives
    // 192 * 255 / 255 = 192; a channel of 5 bits holding 24 gives 24 * 255 / 31 = 197.
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / top);
}

// A private X server and the measure of one start on it.
class OutsideBench {
public:
    // The order matters: connect needs the display name that startServer sets, and so does the
    // environment for the probes.
    explicit OutsideBench(const Cpus& cpus) : m_cpus(cpus), m_xvfbErrors(makeErrorFile("xvfb")) {
        startServer();
        connect();
        buildProbeEnvironment();
    }
    // A copy would close the same display and end the same server a second time.
    OutsideBench(const OutsideBench&) = delete;
    OutsideBench& operator=(const OutsideBench&) = delete;
    ~OutsideBench() {
        // The connection is closed while the server still runs, because Xlib treats a server that
        // has gone away as a fatal error and would end the process.
        XCloseDisplay(m_display);
        int status = 0;
        endChild(m_xvfb, status);
        close(m_xvfbErrors);
    }

    [[nodiscard]] int displayNumber() const { return m_displayNumber; }

    // Launches one probe, follows it to its finished paint, ends it and waits until its window is
    // gone. Each call leaves the server ready for the next, so calls must not overlap.
    Run measure(const char* probePath, const Kind& kind) {
        const int errors = makeErrorFile("probe");
        const std::vector<const char*> argv{probePath, kind.mode, "--stay", nullptr};
        // Clears what earlier starts left in the queue, so that reading it does not fall into the
        // measured time.
        drainEvents();

        // Read before the fork, so the times include creating the process and loading the program.
        const auto start = Clock::now();
        const Child child =
            spawnPinned(m_cpus.probe, argv, m_probeEnvironment.data(), errors, errors, -1);
        const auto deadline = start + paintTimeout;
        std::optional<Clock::time_point> mapped, painted;
        Window main = None;
        Coverage coverage;
        bool sketchSeen = false;

        while (!painted) {
            // Queued events are used up before poll is called. Xlib may already have read them
            // from the socket, and poll would then sleep although there was work to do. XPending
            // also sends out requests still in the buffer.
            while (!painted && XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                // The time at which this program reads the event, which is why it has a processor
                // of its own where there are enough.
                const auto now = Clock::now();
                if (event.type == CreateNotify) {
                    watchDamage(event.xcreatewindow);
                } else if (event.type == DestroyNotify) {
                    // The server drops the damage object along with its window, so only the entry
                    // has to go.
                    m_damages.erase(event.xdestroywindow.window);
                } else if (event.type == MapNotify && main == None && event.xmap.event == m_root &&
                           !event.xmap.override_redirect) {
                    if (const auto size = mainWindowSize(event.xmap.window, child.pid)) {
                        // The first window that qualifies stays the main one for this start, as
                        // later map events are not looked at once it is set.
                        main = event.xmap.window;
                        mapped = now;
                        coverage.reset(size->first, size->second);
                    }
                } else if (event.type == m_damageEventBase + XDamageNotify) {
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    if (main == None || damage.drawable != main)
                        continue;
                    // Each report carries the window's size at that moment. After a resize the
                    // count starts again, so only a paint at the current size can complete it.
                    if (damage.geometry.width != coverage.width ||
                        damage.geometry.height != coverage.height)
                        coverage.reset(damage.geometry.width, damage.geometry.height);
                    coverage.add(damage.area.x, damage.area.y, damage.area.width,
                                 damage.area.height);
                    // Grabbed at once, before later reports are read, so that the time is that
                    // of the report after which the sketch was there. Later events wait for the
                    // next drain.
                    if (coverage.complete() && kind.showsSketch && !sketchSeen)
                        sketchSeen = showsTealFrame(main, coverage);
                    // While the sketch is missing, a complete map is not enough: each further
                    // damage report on the window leads to another grab, until the frame is found
                    // or the deadline passes.
                    if (coverage.complete() && (!kind.showsSketch || sketchSeen))
                        painted = now;
                }
            }
            if (painted)
                break;

            if (Clock::now() >= deadline) {
                int status = 0;
                // The probe is ended before its output is read, so that the text includes what it
                // wrote up to its end.
                endChild(child, status);
                fail("probe '%s' did not paint within %lld s (%s; %.0f %% of it drawn%s); its "
                     "output:\n%s",
                     kind.mode, static_cast<long long>(paintTimeout.count()),
                     mapped ? "its window mapped" : "no window of it mapped",
                     coverage.width > 0
                         ? 100.0 * static_cast<double>(coverage.count) /
                               (static_cast<double>(coverage.width) * coverage.height)
                         : 0.0,
                     kind.showsSketch && !sketchSeen ? ", no teal sketch frame" : "",
                     tailOf(errors).c_str());
            }
            std::array<pollfd, 2> waits{
                {{ConnectionNumber(m_display), POLLIN, 0}, {child.pidfd, POLLIN, 0}}};
            // Wakes for an X event, for the end of the probe or after a second at most. An
            // interrupted call just goes round the loop again.
            const int ready = poll(waits.data(), waits.size(), millisecondsLeft(deadline));
            if (ready < 0 && errno != EINTR)
                fail("poll: %s", std::strerror(errno));
            // The results in waits count only when poll returned more than 0. A probe that has
            // ended cannot paint any more, so waiting on would only run into the timeout.
            if (ready > 0 && (waits[1].revents & POLLIN) != 0) {
                int status = 0;
                endChild(child, status);
                fail("probe '%s' ended before its window painted (%s); its output:\n%s", kind.mode,
                     describeStatus(status).c_str(), tailOf(errors).c_str());
            }
        }

        int status = 0;
        const rusage usage = endChild(child, status);
        // Two ends are accepted: death by the SIGTERM just sent, and exit status 0 from a probe
        // that handles the signal. A crash or a needed SIGKILL fails, as its figures could
        // mislead.
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) &&
            !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            fail("probe '%s' ended badly when told to end (%s); its output:\n%s", kind.mode,
                 describeStatus(status).c_str(), tailOf(errors).c_str());
        close(errors);
        awaitDestroyed(main);
        // Both times are set by now: the loop ends only with a paint, and a paint counts only for
        // a window that was mapped before.
        return {millisecondsBetween(start, *mapped), millisecondsBetween(start, *painted),
                usage.ru_maxrss};
    }

private:
    void startServer() {
        // Xvfb writes its display number into this pipe, which lets it choose a free number
        // itself.
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            fail("pipe: %s", std::strerror(errno));
        const std::string xvfb = findInPath("Xvfb");
        const std::string readyFd = std::to_string(ready[1]);
        const std::vector<const char*> argv{
            xvfb.c_str(),   "-displayfd", readyFd.c_str(), "-screen",  "0",
            "1280x1024x24", "-nolisten",  "tcp",           "-noreset", nullptr};
        // The write end is passed as the descriptor to keep, so it stays open in Xvfb under the
        // number given in the arguments.
        m_xvfb = spawnPinned(m_cpus.server, argv, environ, m_xvfbErrors, m_xvfbErrors, ready[1]);
        // With this copy open the read below would not see the end of the pipe if Xvfb died, and
        // would wait for the full timeout.
        close(ready[1]);

        // Xvfb writes its display number once it takes connections.
        std::string number;
        const auto deadline = Clock::now() + paintTimeout;
        // The number may arrive in pieces, so reading goes on to the newline: "1" and then "03\n"
        // make 103.
        while (number.empty() || number.back() != '\n') {
            pollfd wait{ready[0], POLLIN, 0};
            const int got = poll(&wait, 1, millisecondsLeft(deadline));
            if (got < 0 && errno != EINTR)
                fail("poll: %s", std::strerror(errno));
            if (got == 0 && Clock::now() >= deadline)
                fail("Xvfb did not start within %lld s; its output:\n%s",
                     static_cast<long long>(paintTimeout.count()), tailOf(m_xvfbErrors).c_str());
            // A timeout slice that ran out or a signal: nothing to read yet, so wait again.
            if (got <= 0)
                continue;
            char buffer[16];
            const ssize_t read = ::read(ready[0], buffer, sizeof buffer);
            if (read < 0 && errno != EINTR)
                fail("read: %s", std::strerror(errno));
            if (read == 0)
                fail("Xvfb ended before it took connections; its output:\n%s",
                     tailOf(m_xvfbErrors).c_str());
            if (read > 0)
                number.append(buffer, static_cast<std::size_t>(read));
        }
        close(ready[0]);
        char* end = nullptr;
        const long parsed = std::strtol(number.c_str(), &end, 10);
        // Accepts digits directly followed by the newline. "99\n" gives 99 and the display name
        // ":99".
        if (end == number.c_str() || *end != '\n' || parsed < 0 || parsed > 65535)
            fail("Xvfb gave no display number: '%s'", number.c_str());
        m_displayNumber = static_cast<int>(parsed);
        // Not ":" + std::to_string(...) nor an assignment of ":": at -O3 GCC 12 warns falsely that
        // the copy may overlap (a known false -Wrestrict of its string code).
        m_displayName.assign(1, ':');
        m_displayName += std::to_string(m_displayNumber);
    }

    void connect() {
        // Set before the display is opened, so that it covers the requests made from the start.
        // The handler holds for the whole process.
        XSetErrorHandler(onXError);
        m_display = XOpenDisplay(m_displayName.c_str());
        if (m_display == nullptr)
            fail("cannot connect to Xvfb at %s", m_displayName.c_str());
        // Keeps the probes from inheriting this connection to the server.
        const int fd = ConnectionNumber(m_display);
        const int flags = fcntl(fd, F_GETFD);
        if (flags < 0 || fcntl(fd, F_SETFD, flags | FD_CLOEXEC) != 0)
            fail("fcntl: %s", std::strerror(errno));

        int fixesEvents = 0, fixesErrors = 0, damageErrors = 0;
        int major = 0, minor = 0;
        if (!XFixesQueryExtension(m_display, &fixesEvents, &fixesErrors) ||
            !XFixesQueryVersion(m_display, &major, &minor))
            fail("Xvfb has no XFIXES extension");
        major = 1;
        minor = 1;
        // The number of a damage event is assigned by the server at run time, so measure
        // recognizes it by adding this base.
        if (!XDamageQueryExtension(m_display, &m_damageEventBase, &damageErrors) ||
            !XDamageQueryVersion(m_display, &major, &minor))
            fail("Xvfb has no DAMAGE extension");

        m_root = DefaultRootWindow(m_display);
        m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        if (m_pidAtom == None)
            fail("XInternAtom _NET_WM_PID failed");
        // Reports the creation, mapping and destruction of the root's direct children, which is
        // what measure and drainEvents live on.
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        // Waits until the server has taken the selection, as a window created earlier than that
        // would go unreported.
        XSync(m_display, False);
    }

    // Hands on this process's environment except for the three variables that choose a display, so
    // that a probe opens its window on the private server and not on the user's desktop.
    void buildProbeEnvironment() {
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view text = *entry;
            if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("DISPLAY=") &&
                !text.starts_with("WAYLAND_DISPLAY="))
                m_probeEnvironmentTexts.emplace_back(text);
        }
        m_probeEnvironmentTexts.emplace_back("QT_QPA_PLATFORM=xcb");
        m_probeEnvironmentTexts.emplace_back("DISPLAY=" + m_displayName);
        // The pointers are gathered only after the last text is in place, because a growing vector
        // moves its strings and the earlier pointers would dangle. The texts must not change after
        // this.
        for (std::string& text : m_probeEnvironmentTexts)
            m_probeEnvironment.push_back(text.data());
        m_probeEnvironment.push_back(nullptr);
    }

    void watch(Window window) {
        // Raw rectangles report each drawing operation, even over an area already damaged, so the
        // damage need not be cleared between reports.
        const Damage damage = XDamageCreate(m_display, window, XDamageReportRawRectangles);
        if (damage == None)
            fail("XDamageCreate failed");
        m_damages[window] = damage;
    }

    // Watched from its creation on, so that no paint can slip past before the watch begins.
    void watchDamage(const XCreateWindowEvent& created) {
        // Only top-level windows matter, and those with override_redirect, such as menus and
        // tooltips, are not main windows.
        if (created.parent != m_root || created.override_redirect)
            return;
        watch(created.window);
        // Sends the request at once, since the probe may start painting at any moment.
        XFlush(m_display);
    }

    // The size of a newly mapped top-level if it is the probe's main window.
    std::optional<std::pair<int, int>> mainWindowSize(Window window, pid_t probe) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // Asks for a single item, the process id that the window's owner may have set.
        if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type,
                               &format, &items, &after, &data) != Success)
            return std::nullopt;
        const bool hasPid = type == XA_CARDINAL && format == 32 && items == 1 && data != nullptr;
        // Xlib hands over items of format 32 as longs, which have 64 bits on a 64-bit system, so
        // the value is read as one.
        const unsigned long pid = hasPid ? *reinterpret_cast<unsigned long*>(data) : 0;
        if (data != nullptr)
            XFree(data);
        // Only a window that names another process is turned away. One without the property goes
        // on to the size test.
        if (hasPid && pid != static_cast<unsigned long>(probe))
            return std::nullopt;
        XWindowAttributes attributes;
        // Zero means that the window has gone in the meantime.
        if (XGetWindowAttributes(m_display, window, &attributes) == 0)
            return std::nullopt;
        if (attributes.width < mainWindowMinWidth || attributes.height < mainWindowMinHeight)
            return std::nullopt;
        // Catches a window that was not watched when it was created, for instance one created
        // under another parent. One already watched must not get a second damage object, or its
        // reports would come twice.
        if (!m_damages.contains(window))
            watch(window);
        // Kept for showsTealFrame, which needs the colour masks to take pixels apart.
        m_visual = attributes.visual;
        return std::pair{attributes.width, attributes.height};
    }

    bool showsTealFrame(Window window, const Coverage& coverage) {
        // A grab that reaches beyond the window fails as a whole, so the area is cut to the
        // window's size.
        const int width = std::min(tealSearchWidth, coverage.width);
        const int height = std::min(tealSearchHeight, coverage.height);
        XImage* const image = XGetImage(m_display, window, 0, 0, static_cast<unsigned>(width),
                                        static_cast<unsigned>(height), AllPlanes, ZPixmap);
        // The window may have been unmapped since its last report. That counts as no frame seen.
        if (image == nullptr)
            return false;
        int teal = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                // The match is exact: one step off in a single channel and the pixel does not
                // count.
                teal += channel(pixel, m_visual->red_mask) == 0 &&
                        channel(pixel, m_visual->green_mask) == 192 &&
                        channel(pixel, m_visual->blue_mask) == 192;
            }
        }
        XDestroyImage(image);
        return teal >= tealPixelsNeeded;
    }

    // Keeps the list of watched windows up to date as measure does, and lets the other events go,
    // old damage reports among them.
    void drainEvents() {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify)
                watchDamage(event.xcreatewindow);
            else if (event.type == DestroyNotify)
                m_damages.erase(event.xdestroywindow.window);
        }
    }

    // The server tears down a dead client's windows on its own time; the next start should not
    // share the server with that.
    void awaitDestroyed(Window window) {
        const auto deadline = Clock::now() + exitTimeout;
        // An entry in m_damages stands for a window that still exists, as it is removed when the
        // destruction is reported.
        while (m_damages.contains(window)) {
            drainEvents();
            // Looked at again before the deadline, so that a window destroyed just in time is not
            // reported as a failure.
            if (!m_damages.contains(window))
                return;
            if (Clock::now() >= deadline)
                fail("the probe's window outlived the probe by %lld s",
                     static_cast<long long>(exitTimeout.count()));
            pollfd wait{ConnectionNumber(m_display), POLLIN, 0};
            if (poll(&wait, 1, millisecondsLeft(deadline)) < 0 && errno != EINTR)
                fail("poll: %s", std::strerror(errno));
        }
    }

    const Cpus m_cpus;
    const int m_xvfbErrors;
    Child m_xvfb;
    int m_displayNumber = -1;
    std::string m_displayName;
    Display* m_display = nullptr;
    Window m_root = None;
    Atom m_pidAtom = None;
    // Null until a main window is found, and set anew by each start.
    Visual* m_visual = nullptr;
    int m_damageEventBase = 0;
    // The damage object of each watched window, from its creation to its destruction.
    std::unordered_map<Window, Damage> m_damages;
    // Owns the characters that m_probeEnvironment points to, so the two must live and change
    // together.
    std::vector<std::string> m_probeEnvironmentTexts;
    std::vector<char*> m_probeEnvironment;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s PROBE [ROUNDS]\n", argv[0]);
        return 2;
    }
    int rounds = 20;
    if (argc == 3) {
        const std::optional<int> parsed = figures::parseRunCount(argv[2], "ROUNDS");
        if (!parsed)
            return 2;
        rounds = *parsed;
    }
    // Checked here to give a clear message before the server starts. The probe is run without a
    // PATH search, so the argument has to be a path.
    if (access(argv[1], X_OK) != 0) {
        std::fprintf(stderr, "probe %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }

    // Has to come before pinTo, or only one processor would be found.
    const Cpus cpus = pickCpus();
    OutsideBench bench(cpus);
    pinTo(cpus.self);

    for (const Kind& kind : kinds) // warms the file cache and the server
        bench.measure(argv[1], kind);

    std::array<std::vector<Run>, kinds.size()> runs;
    for (int round = 0; round < rounds; ++round) {
        // Each kind takes each place in the round in turn, so none always follows the same one.
        for (std::size_t place = 0; place < kinds.size(); ++place) {
            // Round 0 runs the kinds as 0, 1, 2, round 1 as 1, 2, 0 and round 2 as 2, 0, 1, after
            // which the order repeats.
            const std::size_t index = (place + static_cast<std::size_t>(round)) % kinds.size();
            // Each kind gets exactly one entry per round, so the position in its list is the round
            // number. The report relies on this to pair the runs.
            runs[index].push_back(bench.measure(argv[1], kinds[index]));
        }
    }

    std::printf("start-up seen from outside: launch to the first painted window, on Xvfb :%d "
                "(1280x1024x24, xcb), %d rounds\n",
                bench.displayNumber(), rounds);
    std::printf("probes on CPU %d, Xvfb on CPU %d, this program on CPU %d%s\n", cpus.probe,
                cpus.server, cpus.self,
                cpus.allowed >= 3 ? ""
                                  : " (too few CPUs allowed to keep them apart: the figures "
                                    "include their waiting for each other)");

    std::array<std::vector<double>, 3> formRatios, floorRatios; // map, painted, memory
    std::printf("\n%5s  %-23s    %-16s    %s\n", "", "time to painted, ms", "Form1 / bare",
                "floor / bare");
    std::printf("%5s  %7s %7s %7s    %7s %8s    %7s %8s\n", "round", "Form1", "bare", "floor",
                "time", "memory", "time", "memory");
    for (int round = 0; round < rounds; ++round) {
        const Run& form = runs[form1Index][static_cast<std::size_t>(round)];
        const Run& bare = runs[bareIndex][static_cast<std::size_t>(round)];
        const Run& floorRun = runs[floorIndex][static_cast<std::size_t>(round)];
        // Divides by the bare window's figures from the same round, so that a slow spell of the
        // machine affects both sides. 150 ms against 100 ms gives 1.5.
        const auto ratios = [&](const Run& run, std::array<std::vector<double>, 3>& into) {
            into[0].push_back(run.mapMilliseconds / bare.mapMilliseconds);
            into[1].push_back(run.paintedMilliseconds / bare.paintedMilliseconds);
            into[2].push_back(static_cast<double>(run.peakKilobytes) /
                              static_cast<double>(bare.peakKilobytes));
        };
        // Both calls must come before the line is printed, as it takes the ratios just added from
        // the back of the lists.
        ratios(form, formRatios);
        ratios(floorRun, floorRatios);
        std::printf("%5d  %7.1f %7.1f %7.1f    %7.3f %8.3f    %7.3f %8.3f\n", round + 1,
                    form.paintedMilliseconds, bare.paintedMilliseconds,
                    floorRun.paintedMilliseconds, formRatios[1].back(), formRatios[2].back(),
                    floorRatios[1].back(), floorRatios[2].back());
    }

    std::printf("\n%-32s %10s %14s %16s\n", "medians of the runs", "to map ms", "to painted ms",
                "peak memory KiB");
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        std::vector<double> map, painted;
        std::vector<long> memory;
        for (const Run& run : runs[index]) {
            map.push_back(run.mapMilliseconds);
            painted.push_back(run.paintedMilliseconds);
            memory.push_back(run.peakKilobytes);
        }
        // The memory figures are whole numbers, so with an even count of rounds the middle is
        // rounded down: 50001 and 50004 give 50002.
        std::printf("  %-30s %10.1f %14.1f %16ld\n", kinds[index].label, figures::median(map),
                    figures::median(painted), figures::median(memory));
    }
    // These are not the ratios of the medians above. Form1 at 120, 300 and 200 ms against 100, 100
    // and 200 ms has the ratios 1.2, 3 and 1 with the median 1.2, while the medians 200 and 100
    // would give 2.
    std::printf("%-32s %10s %14s %16s\n", "medians of the per-round ratios", "to map", "to painted",
                "peak memory");
    std::printf("  %-30s %10.3f %14.3f %16.3f\n", "Form1 / bare", figures::median(formRatios[0]),
                figures::median(formRatios[1]), figures::median(formRatios[2]));
    std::printf("  %-30s %10.3f %14.3f %16.3f\n", "floor / bare", figures::median(floorRatios[0]),
                figures::median(floorRatios[1]), figures::median(floorRatios[2]));
    return 0;
}
