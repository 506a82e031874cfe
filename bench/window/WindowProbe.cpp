// Starts the game in a window on the X display named by DISPLAY and reports, as key=value
// lines: milliseconds from exec to the game's window being mapped (the last map: a renderer
// that replaces its window maps twice), the process's CPU time
// (all threads) from exec to `settle` seconds after the map, its resident memory then, and
// its share of a core over the following `span` seconds. Each --click X,Y presses the left
// button at those window pixels, one a second from a second after the map on.
//   quivela_window_probe SETTLE SPAN [--click X,Y]... -- GAME [ARG...]
#include <X11/Xlib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// utime + stime of the process, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stoll(f);
        if (i == 15) stime = std::stoll(f);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// A number field of /proc/PID/status ("VmRSS:", "Threads:"); -1 when missing.
long statusField(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
    return -1;
}

}  // namespace

void click(Display* display, Window window, int x, int y) {
    // SDL takes a button's position from the pointer's last motion: move the pointer first.
    XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent e{};
        e.xbutton.type = type;
        e.xbutton.display = display;
        e.xbutton.window = window;
        e.xbutton.root = DefaultRootWindow(display);
        e.xbutton.x = x;
        e.xbutton.y = y;
        e.xbutton.button = Button1;
        e.xbutton.same_screen = True;
        e.xbutton.time = CurrentTime;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                   &e);
    }
    XFlush(display);
}

int main(int argc, char** argv) {
    int game = 3;
    std::vector<std::pair<int, int>> clicks;
    while (game + 1 < argc && std::strcmp(argv[game], "--click") == 0) {
        int x = 0, y = 0;
        if (std::sscanf(argv[game + 1], "%d,%d", &x, &y) == 2) clicks.push_back({x, y});
        game += 2;
    }
    if (argc < game + 2 || std::strcmp(argv[game], "--") != 0) {
        std::fprintf(stderr, "usage: %s SETTLE SPAN [--click X,Y]... -- GAME [ARG...]\n", argv[0]);
        return 2;
    }
    const double settle = std::atof(argv[1]), span = std::atof(argv[2]);
    char** command = argv + game + 1;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, command[0], nullptr, nullptr, command, environ) != 0) {
        std::perror("spawn");
        return 1;
    }
    double mappedMs = -1;
    int maps = 0, creates = 0;
    Window mapped = 0;
    std::size_t clicked = 0;
    // Windows created and mapped until `settle` seconds after the last map.
    while (Clock::now() - start < std::chrono::duration<double>(settle)) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == CreateNotify && !e.xcreatewindow.override_redirect) ++creates;
            if (e.type == MapNotify && !e.xmap.override_redirect) {
                ++maps;
                mapped = e.xmap.window;
                mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        if (mappedMs >= 0 &&
            Clock::now() - start > std::chrono::duration<double, std::milli>(mappedMs) +
                                       std::chrono::duration<double>(settle))
            break;
        if (mappedMs >= 0 && clicked < clicks.size() &&
            Clock::now() - start > std::chrono::duration<double, std::milli>(mappedMs) +
                                       std::chrono::seconds(1 + clicked)) {
            click(display, mapped, clicks[clicked].first, clicks[clicked].second);
            ++clicked;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "the game ended early\n");
            return 1;
        }
    }
    if (mappedMs >= 0) {
        auto due = start + std::chrono::duration<double, std::milli>(mappedMs) +
                   std::chrono::duration<double>(settle);
        std::this_thread::sleep_until(due);
    }
    double cpuAtSettle = cpuSeconds(pid);
    long rss = statusField(pid, "VmRSS:");
    int nThreads = static_cast<int>(statusField(pid, "Threads:"));
    auto spanStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(span));
    double cpuSpan = cpuSeconds(pid) - cpuAtSettle;
    double wall = std::chrono::duration<double>(Clock::now() - spanStart).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::printf("mapped_ms=%.1f\nwindows_created=%d\nwindows_mapped=%d\n", mappedMs, creates, maps);
    std::printf("cpu_to_settle_ms=%.0f\nrss_mib=%.1f\nthreads=%d\ncore_percent=%.1f\n",
                cpuAtSettle * 1000.0, double(rss) / 1024.0, nThreads, 100.0 * cpuSpan / wall);
    XCloseDisplay(display);
    return 0;
}
