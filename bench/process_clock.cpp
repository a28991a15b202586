/*
 * Reads from the kernel how old this process is and how much memory it has held at its peak. The
 * age is CLOCK_BOOTTIME minus the start time in /proc; both count from boot, so they subtract once
 * ticks become nanoseconds.
 */
#include "bench/process_clock.h"

#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::int64_t BootTimeNs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::int64_t TickNs() {
    return 1'000'000'000 / sysconf(_SC_CLK_TCK);
}

// Field 22 of /proc/self/stat: the start in clock ticks since boot. The command name in
// field 2 may hold spaces, so counting starts after its closing parenthesis.
std::int64_t StartTicks() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Skips the parenthesis and the space after it; the loop then drops the 19 fields from 3 to
    // 21.
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // The rest begins with field 3.
    for (int i = 3; i < 22; ++i) {
        rest >> field;
    }
    std::int64_t ticks = 0;
    rest >> ticks;
    return ticks;
}

}  // namespace

double MsSinceProcessStart() {
    const std::int64_t now = BootTimeNs();
    return static_cast<double>(now - StartTicks() * TickNs()) / 1e6;
}

void WaitForTickStart() {
    constexpr std::int64_t kAfterTickNs = 100'000;
    const std::int64_t tick = TickNs();
    const std::int64_t now = BootTimeNs();
    // Rounds up to the next boundary, even from exactly on one: with 10 ms ticks, 25 ms gives 30
    // ms plus 0.1 ms.
    const std::int64_t target = (now / tick + 1) * tick + kAfterTickNs;
    const timespec at{static_cast<time_t>(target / 1'000'000'000),
                      static_cast<long>(target % 1'000'000'000)};
    clock_nanosleep(CLOCK_BOOTTIME, TIMER_ABSTIME, &at, nullptr);
}

double PeakResidentMib() {
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // The figure is in units of 1024 bytes: 40960 becomes 40 MiB.
            std::istringstream value(line.substr(6));
            double kib = 0;
            value >> kib;
            return kib / 1024.0;
        }
    }
    return 0;
}
