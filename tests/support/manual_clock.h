#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "ui/clock.h"

// Time that passes only when a test says so: Advance runs each timer whose moment it passes,
// in the order of those moments (the timer started first where two share one), each with the
// clock standing at its moment, so a timer started by another's timeout runs too if it is due.
class TManualClock : public TClock {
public:
    using TDuration = std::chrono::milliseconds;

    TManualClock() = default;
    TManualClock(const TManualClock&) = delete;
    TManualClock& operator=(const TManualClock&) = delete;

    std::unique_ptr<TTimer> MakeTimer() override { return std::make_unique<TManualTimer>(*this); }

    void Advance(TDuration by) {
        const TDuration until = m_now + by;
        while (TManualTimer* due = NextDue(until)) {
            m_now = due->m_due;
            due->m_active = false;
            if (due->OnTimeout) {
                due->OnTimeout();
            }
        }
        m_now = until;
    }

    TDuration Now() const { return m_now; }

private:
    class TManualTimer : public TTimer {
    public:
        explicit TManualTimer(TManualClock& clock) : m_clock(clock) {
            m_clock.m_timers.push_back(this);
        }
        ~TManualTimer() override { std::erase(m_clock.m_timers, this); }

        void Start(TDuration interval) override {
            m_active = true;
            m_due = m_clock.m_now + interval;
            m_started = ++m_clock.m_starts;
        }
        void Stop() override { m_active = false; }
        bool IsActive() const override { return m_active; }

        TManualClock& m_clock;
        bool m_active = false;
        TDuration m_due{0};
        long long m_started = 0;
    };

    TManualTimer* NextDue(TDuration until) const {
        TManualTimer* next = nullptr;
        for (TManualTimer* timer : m_timers) {
            if (timer->m_active && timer->m_due <= until &&
                (next == nullptr || timer->m_due < next->m_due ||
                 (timer->m_due == next->m_due && timer->m_started < next->m_started))) {
                next = timer;
            }
        }
        return next;
    }

    TDuration m_now{0};
    long long m_starts = 0;
    std::vector<TManualTimer*> m_timers;
};
