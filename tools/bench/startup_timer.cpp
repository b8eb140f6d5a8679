// Times Windows programs under Wine from their start until their window is
// mapped, as the X server reports it. The timer sleeps in the server's event
// queue instead of looking for the window again and again, so it takes no
// processor time from the programs it times.
//
//   startup_timer ROUNDS WIDTHxHEIGHT EXE CAPTION [EXE CAPTION]...
//
// Each round starts every program once, in an order shuffled anew for the
// round, and waits for its top-level window of that size and caption (UTF-8)
// to be mapped; then ends the program and waits until its window is gone and
// the Wine server has settled before the next start. Prints one line per
// round: the milliseconds of each program, in the order of the command line.
// Every program starts from its own folder, as `wine EXE`.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string exe, folder, caption;
};

double nowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "startup_timer: %s\n", why.c_str());
    std::exit(1);
}

class XScreen {
public:
    XScreen() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) fail("cannot open the X display");
        root_ = DefaultRootWindow(display_);
        netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
        utf8_ = XInternAtom(display_, "UTF8_STRING", False);
        // Told of every window that is mapped or destroyed on the root.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    // Waits for the next event up to the deadline; false when none came.
    bool next(XEvent& event, double deadline) {
        while (!XPending(display_)) {
            const double left = deadline - nowMs();
            if (left <= 0) return false;
            pollfd connection = {ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left) + 1);
        }
        XNextEvent(display_, &event);
        return true;
    }

    bool isWindow(Window window, int width, int height, const std::string& caption) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes)) return false;
        if (attributes.width != width || attributes.height != height) return false;
        return name(window) == caption;
    }

private:
    std::string name(Window window) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* bytes = nullptr;
        std::string text;
        if (XGetWindowProperty(display_, window, netWmName_, 0, 1024, False, utf8_, &type, &format, &count, &after,
                               &bytes) == Success &&
            bytes) {
            text.assign(reinterpret_cast<char*>(bytes), count);
            XFree(bytes);
        }
        return text;
    }

    Display* display_;
    Window root_;
    Atom netWmName_, utf8_;
};

pid_t start(const Program& program) {
    const pid_t pid = fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        if (chdir(program.folder.c_str()) != 0) _exit(127);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execlp("wine", "wine", program.exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void end(XScreen& screen, pid_t pid, Window window) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    const double deadline = nowMs() + 10000;
    XEvent event;
    while (screen.next(event, deadline))
        if (event.type == DestroyNotify && event.xdestroywindow.window == window) break;
    // The Wine server finishes with the ended process in the background;
    // the next start should not share the processors with that.
    usleep(300 * 1000);
}

// Milliseconds from starting the program until its window is mapped.
double timeStartUp(XScreen& screen, const Program& program, int width, int height) {
    const double started = nowMs();
    const pid_t pid = start(program);
    const double deadline = started + 30000;
    XEvent event;
    while (screen.next(event, deadline)) {
        if (event.type != MapNotify) continue;
        const double mapped = nowMs();
        if (!screen.isWindow(event.xmap.window, width, height, program.caption)) continue;
        end(screen, pid, event.xmap.window);
        return mapped - started;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    fail(program.exe + " showed no " + std::to_string(width) + "x" + std::to_string(height) + " window \"" +
         program.caption + "\" within 30 s");
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc < 5 || argc % 2 != 1 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: startup_timer ROUNDS WIDTHxHEIGHT EXE CAPTION [EXE CAPTION]...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 3; i < argc; i += 2) {
        const std::string exe = argv[i];
        const size_t slash = exe.rfind('/');
        programs.push_back({exe, slash == std::string::npos ? "." : exe.substr(0, slash), argv[i + 1]});
    }
    XScreen screen;
    std::mt19937 shuffler(std::random_device{}());
    std::vector<size_t> order(programs.size());
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), shuffler);
        std::vector<double> milliseconds(programs.size());
        for (size_t p : order) milliseconds[p] = timeStartUp(screen, programs[p], width, height);
        for (size_t p = 0; p < programs.size(); ++p) std::printf(p == 0 ? "%.2f" : " %.2f", milliseconds[p]);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
