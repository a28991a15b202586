// Keystroke to screen, seen from outside: on an X server of our own (Xvfb), keys are typed into a
// program's focused field through the XTEST extension, and the X DAMAGE extension reports every
// drawing they cause. A key's time runs from its press to the first drawing and to the last
// drawing before the screen has stayed still for 30 ms; the rectangles and pixels it damaged are
// counted too, and the processor time the program and the X server spent on the keys (which
// other load disturbs less than the times). "5" and BackSpace alternate, so every key changes the
// amount. The program and the baseline (a one-line-edit window) are measured in turn at each scale,
// in the same run.
//
//   bench_keys [--keys N] [--warm-up N] [--scale S] PROGRAM BASELINE
//
// PROGRAM and BASELINE are command lines split at spaces ("bench_bare_window --stay --line-edit").
// Measures at scale 1 and at scale 2 (QT_SCALE_FACTOR), or at --scale S only. Prints one line per
// program and scale and, last, one JSON object; the keys of scale 2 carry the suffix _x2:
//   {"key_ms_median": .., "key_ms_p95": .., "bare_key_ms_median": .., "key_ratio": ..,
//    "key_rects": .., "key_pixels": .., ...}

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/prctl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/statistics.h"
#include "bench/x_server.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr auto kStill = std::chrono::milliseconds(30);
constexpr auto kStartStill = std::chrono::milliseconds(250);
constexpr auto kGiveUp = std::chrono::seconds(30);
// A key that draws nothing within this long counts as drawing nothing.
constexpr auto kKeyGiveUp = std::chrono::seconds(2);

double Ms(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct TKey {
    double FirstMs = -1;  // press to the first drawing
    double StillMs = -1;  // press to the last drawing before the screen stayed still
    double Rects = 0;
    double Pixels = 0;
};

struct TFigures {
    std::vector<double> First, Still, Rects, Pixels;
    double ProgramCpuMs = 0;  // per key
    double ServerCpuMs = 0;
};

// User and system time of a process so far, from /proc; 0 if unknown.
double CpuMs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which is in parentheses and may hold spaces.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) {
        return 0;
    }
    std::vector<std::string> fields;
    std::size_t at = close + 2;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    if (fields.size() < 13) {
        return 0;
    }
    const double ticks = std::atof(fields[11].c_str()) + std::atof(fields[12].c_str());
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class TTypist {
public:
    TTypist(const std::string& display, pid_t server) : m_server(server) {
        m_display = XOpenDisplay(display.c_str());
        if (m_display == nullptr) {
            return;
        }
        int eventBase = 0;
        int errorBase = 0;
        int major = 0;
        int minor = 0;
        if (!XDamageQueryExtension(m_display, &m_damageBase, &errorBase) ||
            !XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) {
            return;
        }
        m_root = DefaultRootWindow(m_display);
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        // Damage on the root covers drawing in every window on the screen.
        m_damage = XDamageCreate(m_display, m_root, XDamageReportRawRectangles);
        XFlush(m_display);
        m_ready = true;
    }
    ~TTypist() {
        if (m_display != nullptr) {
            XCloseDisplay(m_display);
        }
    }
    bool Ready() const { return m_ready; }

    // Starts the command, waits for its window to be complete, gives it the focus and types
    // warmUp keys unmeasured and then keys measured ones.
    bool Run(const std::vector<std::string>& command, const std::string& display,
             const std::string& scale, int warmUp, int keys, TFigures& figures) {
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            setenv("DISPLAY", display.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("QT_SCALE_FACTOR", scale.c_str(), 1);
            unsetenv("QT_ACCESSIBILITY");
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        const bool typed = child > 0 && Type(child, warmUp, keys, figures);
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
        Drain(std::chrono::milliseconds(100));
        return typed;
    }

private:
    bool Type(pid_t child, int warmUp, int keys, TFigures& figures) {
        const Window window = WaitForWindow();
        if (window == 0) {
            return false;
        }
        // No window manager gives the focus: the pointer goes over the window and the focus to
        // it, as a click would.
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display, window, &attributes);
        XTestFakeMotionEvent(m_display, -1, attributes.x + attributes.width / 2,
                             attributes.y + attributes.height / 2, CurrentTime);
        XSetInputFocus(m_display, window, RevertToPointerRoot, CurrentTime);
        XFlush(m_display);
        Drain(kStartStill);
        const KeyCode codes[2] = {XKeysymToKeycode(m_display, XK_5),
                                  XKeysymToKeycode(m_display, XK_BackSpace)};
        double programCpu = 0;
        double serverCpu = 0;
        for (int i = 0; i < warmUp + keys; ++i) {
            if (i == warmUp) {
                programCpu = CpuMs(child);
                serverCpu = CpuMs(m_server);
            }
            const TKey key = Press(codes[i % 2]);
            if (i >= warmUp && key.FirstMs >= 0) {
                figures.First.push_back(key.FirstMs);
                figures.Still.push_back(key.StillMs);
                figures.Rects.push_back(key.Rects);
                figures.Pixels.push_back(key.Pixels);
            }
        }
        figures.ProgramCpuMs = (CpuMs(child) - programCpu) / keys;
        figures.ServerCpuMs = (CpuMs(m_server) - serverCpu) / keys;
        return !figures.Still.empty();
    }

    // The first window mapped on the screen, once the screen has stayed still after it.
    Window WaitForWindow() {
        const TClock::time_point start = TClock::now();
        Window window = 0;
        TClock::time_point last = start;
        while (TClock::now() - start < kGiveUp) {
            if (window != 0 && TClock::now() - last >= kStartStill) {
                return window;
            }
            Poll(20);
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == MapNotify && window == 0) {
                    window = event.xmap.window;
                }
                last = TClock::now();
            }
        }
        return 0;
    }

    TKey Press(KeyCode code) {
        TKey key;
        const TClock::time_point start = TClock::now();
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XFlush(m_display);
        TClock::time_point last = start;
        for (;;) {
            const TClock::time_point now = TClock::now();
            const bool drawn = key.FirstMs >= 0;
            if ((drawn && now - last >= kStill) || (!drawn && now - start >= kKeyGiveUp)) {
                break;
            }
            const auto wait = drawn ? kStill - (now - last) : kKeyGiveUp - (now - start);
            Poll(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type != m_damageBase + XDamageNotify) {
                    continue;
                }
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                last = TClock::now();
                if (key.FirstMs < 0) {
                    key.FirstMs = Ms(last - start);
                }
                key.Rects += 1;
                key.Pixels += static_cast<double>(damage.area.width) * damage.area.height;
            }
        }
        if (key.FirstMs >= 0) {
            key.StillMs = Ms(last - start);
        }
        return key;
    }

    void Poll(int timeoutMs) {
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        poll(&fd, 1, std::max(timeoutMs, 1));
    }

    // Reads events until none has come for the given time.
    void Drain(TClock::duration quiet) {
        TClock::time_point last = TClock::now();
        while (TClock::now() - last < quiet) {
            Poll(10);
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                last = TClock::now();
            }
        }
    }

    pid_t m_server;
    Display* m_display = nullptr;
    Window m_root = 0;
    Damage m_damage = 0;
    int m_damageBase = 0;
    bool m_ready = false;
};

double Mean(const std::vector<double>& samples) {
    double sum = 0;
    for (double sample : samples) {
        sum += sample;
    }
    return samples.empty() ? -1 : sum / static_cast<double>(samples.size());
}

}  // namespace

int main(int argc, char** argv) {
    int keys = 300;
    int warmUp = 20;
    std::vector<std::string> scales = {"1", "2"};
    std::vector<std::vector<std::string>> commands;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keys" && i + 1 < argc) {
            keys = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--warm-up" && i + 1 < argc) {
            warmUp = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--scale" && i + 1 < argc) {
            scales = {argv[++i]};
        } else {
            commands.push_back(Words(argv[i]));
        }
    }
    if (commands.size() != 2 || commands[0].empty() || commands[1].empty()) {
        std::fprintf(stderr,
                     "usage: bench_keys [--keys N] [--warm-up N] [--scale S] PROGRAM BASELINE\n");
        return 2;
    }
    TXServer server;
    if (!server.Start()) {
        std::fprintf(stderr, "bench_keys: Xvfb could not be started\n");
        return SkipStatus();
    }
    TTypist typist(server.Display(), server.Pid());
    if (!typist.Ready()) {
        std::fprintf(stderr, "bench_keys: no X server with the DAMAGE and XTEST extensions\n");
        return SkipStatus();
    }
    std::string json;
    for (const std::string& scale : scales) {
        const std::string suffix = scales.size() > 1 && scale != scales.front() ? "_x" + scale : "";
        TFigures figures[2];
        for (std::size_t which = 0; which < 2; ++which) {
            if (!typist.Run(commands[which], server.Display(), scale, warmUp, keys,
                            figures[which])) {
                std::fprintf(stderr, "bench_keys: %s drew nothing for the keys\n",
                             commands[which].front().c_str());
                return 1;
            }
            const TFigures& f = figures[which];
            std::printf(
                "scale %s %-6s first %.2f / %.2f ms  still %.2f / %.2f ms (median / p95)  "
                "%.1f rectangles %.0f pixels, processor %.3f ms, X server %.3f ms a key\n",
                scale.c_str(), which == 0 ? "window" : "bare", Median(f.First),
                Percentile(f.First, 0.95), Median(f.Still), Percentile(f.Still, 0.95),
                Mean(f.Rects), Mean(f.Pixels), f.ProgramCpuMs, f.ServerCpuMs);
            std::fflush(stdout);
        }
        const TFigures& w = figures[0];
        const TFigures& b = figures[1];
        const std::pair<const char*, double> members[] = {
            {"key_ms_median", Median(w.Still)},
            {"key_ms_p95", Percentile(w.Still, 0.95)},
            {"bare_key_ms_median", Median(b.Still)},
            {"bare_key_ms_p95", Percentile(b.Still, 0.95)},
            {"key_ratio", Median(w.Still) / Median(b.Still)},
            {"first_ms_median", Median(w.First)},
            {"bare_first_ms_median", Median(b.First)},
            {"key_rects", Mean(w.Rects)},
            {"key_pixels", Mean(w.Pixels)},
            {"bare_key_rects", Mean(b.Rects)},
            {"bare_key_pixels", Mean(b.Pixels)},
            {"key_cpu_ms", w.ProgramCpuMs},
            {"key_server_cpu_ms", w.ServerCpuMs},
            {"bare_key_cpu_ms", b.ProgramCpuMs},
            {"bare_key_server_cpu_ms", b.ServerCpuMs},
        };
        for (const auto& [name, value] : members) {
            char member[96];
            std::snprintf(member, sizeof member, "\"%s%s\": %.3f", name, suffix.c_str(), value);
            json += (json.empty() ? "" : ", ") + std::string(member);
        }
    }
    std::printf("{%s}\n", json.c_str());
    return 0;
}
