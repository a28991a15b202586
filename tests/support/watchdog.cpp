/*
 * Measures a step by processor time and kills the process when it exceeds the limit. The
 * constructor starts a thread that wakes about once a second and compares the watched thread's
 * clock with the reading Start took. The mutex guards the step's state and the stop flag, which
 * the destructor sets before joining.
 */
#include "tests/support/watchdog.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

TWatchdog::TWatchdog(std::chrono::seconds limit) : m_limit(limit) {
    // Must run here, in the constructing thread: inside Watch, pthread_self would name the watcher
    // itself.
    pthread_getcpuclockid(pthread_self(), &m_watched);
    m_thread = std::thread([this] { Watch(); });
}

TWatchdog::~TWatchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void TWatchdog::Start(const std::string& what) {
    const std::lock_guard lock(m_mutex);
    m_what = what;
    m_since = WorkedFor();
    m_running = true;
}

void TWatchdog::Stop() {
    const std::lock_guard lock(m_mutex);
    m_running = false;
}

void TWatchdog::Watch() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        // An early or spurious wake does no harm, since both conditions are tested again.
        m_wake.wait_for(lock, std::chrono::seconds(1));
        if (m_running && WorkedFor() - m_since > m_limit) {
            std::fprintf(stderr, "Hang: this action has worked for %lld s without returning:\n%s\n",
                         static_cast<long long>(m_limit.count()), m_what.c_str());
            std::fflush(stderr);
            // Runs no destructors or exit handlers, which could wait on the stuck thread; hence
            // the flush before it.
            std::_Exit(1);
        }
    }
}

std::chrono::nanoseconds TWatchdog::WorkedFor() const {
    std::timespec now{};
    clock_gettime(m_watched, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
