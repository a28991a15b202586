#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A one-shot timer made by a TClock.
class TTimer {
public:
    virtual ~TTimer() = default;

    // OnTimeout runs once, interval from now; starting a running timer starts it over.
    virtual void Start(std::chrono::milliseconds interval) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

    std::function<void()> OnTimeout;
};

// Where the window's timers come from. The program's clock is the event loop's; a test gives
// one of its own, so that time passes exactly where the test says and nowhere else.
class TClock {
public:
    virtual ~TClock() = default;

    virtual std::unique_ptr<TTimer> MakeTimer() = 0;

    // Timers of the event loop (QTimer).
    static TClock& EventLoop();
};
