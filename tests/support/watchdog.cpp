/*
 * A background thread ends the whole process once an action announced with Start outlasts the
 * limit without a Stop. The state they share is guarded by m_mutex.
 */
#include "tests/support/watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

TWatchdog::TWatchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { Watch(); }) {}

TWatchdog::~TWatchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // Joined after the lock is released, because Watch needs the mutex to see m_stop.
    m_thread.join();
}

void TWatchdog::Start(const std::string& what) {
    const std::lock_guard lock(m_mutex);
    m_what = what;
    m_since = std::chrono::steady_clock::now();
    m_running = true;
}

void TWatchdog::Stop() {
    const std::lock_guard lock(m_mutex);
    m_running = false;
}

void TWatchdog::Watch() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        m_wake.wait_for(lock, std::chrono::seconds(1));
        if (m_running && std::chrono::steady_clock::now() - m_since > m_limit) {
            std::fprintf(stderr, "Hang: this action has not returned for %lld s:\n%s\n",
                         static_cast<long long>(m_limit.count()), m_what.c_str());
            std::fflush(stderr);
            // Skips destructors, which could wait on the hung action.
            std::_Exit(1);
        }
    }
}

// CPU time of the calling thread, so time spent blocked doesn't count.
std::int64_t ThreadMilliseconds() {
    std::timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}
