#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

// Ends the process with a report when one step has worked for longer than limit: a loop that
// never returns cannot report itself. The limit counts the processor time of the thread that
// made the watchdog, so that a busy machine, which only slows the step down, never trips it;
// a step that waits for good is the test's timeout's to catch.
class TWatchdog {
public:
    explicit TWatchdog(std::chrono::seconds limit);
    ~TWatchdog();

    // what: the step, as the report names it.
    void Start(const std::string& what);
    void Stop();

private:
    void Watch();
    std::chrono::nanoseconds WorkedFor() const;

    const std::chrono::seconds m_limit;
    clockid_t m_watched{};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_running = false;
    std::string m_what;
    std::chrono::nanoseconds m_since{0};
    std::thread m_thread;
};
