// What the user sees: the time from starting a program until its window is visually complete,
// measured from outside the process on an X server of our own (Xvfb). The X DAMAGE extension
// reports every drawing on the screen; the window is complete at the last drawing before the
// screen has stayed still for 250 ms after the window mapped. Programs are started in turn,
// round by round, so load drifts hit both alike; peak memory is each child's ru_maxrss.
//
//   bench_screen [--rounds N] [--scale S] PROGRAM BASELINE
//
// PROGRAM and BASELINE are command lines split at spaces ("bench_bare_window --stay").
// Measures at scale 1 and at scale 2 (a 200 % screen, QT_SCALE_FACTOR), or at --scale S only.
// Prints one line per round and, last, one JSON object with the medians and their ratios; the
// keys of scale 2 carry the suffix _x2:
//   {"screen_ms": .., "bare_screen_ms": .., "screen_ratio": .., "screen_rss_mib": .., ...}

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/statistics.h"
#include "bench/x_server.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr auto kStill = std::chrono::milliseconds(250);
constexpr auto kGiveUp = std::chrono::seconds(30);

double Ms(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct TRound {
    double VisibleMs = -1;  // start to the last drawing before the screen stayed still
    double PeakMib = 0;
};

class TWatcher {
public:
    explicit TWatcher(const std::string& display) {
        m_connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection)) {
            return;
        }
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            return;
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        xcb_discard_reply(m_connection,
                          xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION,
                                                   XCB_DAMAGE_MINOR_VERSION)
                              .sequence);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // Damage on the root covers drawing in every window on the screen.
        const xcb_damage_damage_t id = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, id, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_connection);
        m_ready = true;
    }
    ~TWatcher() {
        if (m_connection) {
            xcb_disconnect(m_connection);
        }
    }
    bool Ready() const { return m_ready; }

    // Starts argv with the given environment additions and times it until the screen is still.
    TRound Time(const std::vector<std::string>& command, const std::string& display,
                const std::string& scale) {
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        Settle();
        TRound round;
        const TClock::time_point start = TClock::now();
        const pid_t child = fork();
        if (child == 0) {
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
        bool mapped = false;
        TClock::time_point last = start;
        for (;;) {
            const TClock::time_point now = TClock::now();
            if (mapped && now - last >= kStill) {
                break;
            }
            if (now - start > kGiveUp) {
                last = start;
                break;
            }
            const auto wait = mapped ? kStill - (now - last) : std::chrono::milliseconds(50);
            Poll(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY) {
                    mapped = true;
                    last = TClock::now();
                } else if (type == m_damageEvent && mapped) {
                    last = TClock::now();
                }
                std::free(event);
            }
        }
        if (last != start) {
            round.VisibleMs = Ms(last - start);
        }
        kill(child, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        round.PeakMib = static_cast<double>(usage.ru_maxrss) / 1024.0;
        return round;
    }

private:
    void Poll(int timeoutMs) {
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&fd, 1, std::max(timeoutMs, 1));
    }
    // Lets the previous round's window vanish from the screen before the next starts.
    void Settle() {
        TClock::time_point last = TClock::now();
        while (TClock::now() - last < std::chrono::milliseconds(100)) {
            Poll(20);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                last = TClock::now();
                std::free(event);
            }
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    bool m_ready = false;
};

// The medians of both programs at one scale, as JSON members with the given key suffix.
std::string MeasureScale(TWatcher& watcher, const std::string& display,
                         const std::vector<std::string> (&programs)[2], int rounds,
                         const std::string& scale, const std::string& suffix) {
    std::vector<double> visible[2];
    std::vector<double> memory[2];
    // One round unmeasured, so that both programs start from a warm file cache.
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t which = 0; which < 2; ++which) {
            const TRound result = watcher.Time(programs[which], display, scale);
            if (result.VisibleMs < 0) {
                std::fprintf(stderr, "bench_screen: %s showed nothing\n",
                             programs[which].front().c_str());
                return {};
            }
            if (round >= 0) {
                visible[which].push_back(result.VisibleMs);
                memory[which].push_back(result.PeakMib);
                std::printf("scale %s round %d %-6s visible %7.1f ms  peak %5.1f MiB\n",
                            scale.c_str(), round + 1, which == 0 ? "window" : "bare",
                            result.VisibleMs, result.PeakMib);
                std::fflush(stdout);
            }
        }
    }
    const double ms = Median(visible[0]);
    const double bareMs = Median(visible[1]);
    char json[512];
    std::snprintf(json, sizeof json,
                  "\"screen_ms%1$s\": %2$.1f, \"bare_screen_ms%1$s\": %3$.1f, "
                  "\"screen_ratio%1$s\": %4$.3f, \"screen_rss_mib%1$s\": %5$.1f, "
                  "\"bare_screen_rss_mib%1$s\": %6$.1f",
                  suffix.c_str(), ms, bareMs, ms / bareMs, Median(memory[0]), Median(memory[1]));
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 7;
    std::vector<std::string> scales = {"1", "2"};
    std::vector<std::vector<std::string>> commands;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--scale" && i + 1 < argc) {
            scales = {argv[++i]};
        } else {
            commands.push_back(Words(argv[i]));
        }
    }
    if (commands.size() != 2 || commands[0].empty() || commands[1].empty()) {
        std::fprintf(stderr, "usage: bench_screen [--rounds N] [--scale S] PROGRAM BASELINE\n");
        return 2;
    }
    TXServer server;
    if (!server.Start()) {
        std::fprintf(stderr, "bench_screen: Xvfb could not be started\n");
        return SkipStatus();
    }
    TWatcher watcher(server.Display());
    if (!watcher.Ready()) {
        std::fprintf(stderr, "bench_screen: no X server with the DAMAGE extension\n");
        return SkipStatus();
    }
    const std::vector<std::string> programs[2] = {commands[0], commands[1]};
    std::string json;
    for (const std::string& scale : scales) {
        const std::string suffix = scales.size() > 1 && scale != scales.front() ? "_x" + scale : "";
        const std::string members =
            MeasureScale(watcher, server.Display(), programs, rounds, scale, suffix);
        if (members.empty()) {
            return 1;
        }
        json += (json.empty() ? "" : ", ") + members;
    }
    std::printf("{%s}\n", json.c_str());
    return 0;
}
