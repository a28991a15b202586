#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Ends the process with a report when one step runs for longer than limit: a loop that never
// returns cannot report itself.
class TWatchdog {
public:
    explicit TWatchdog(std::chrono::seconds limit);
    ~TWatchdog();

    // what: the step, as the report names it.
    void Start(const std::string& what);
    void Stop();

private:
    void Watch();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_running = false;
    std::string m_what;
    std::chrono::steady_clock::time_point m_since;
    std::thread m_thread;
};

// Processor time this thread has used, so that a busy machine does not count.
std::int64_t ThreadMilliseconds();
