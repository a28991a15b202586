/*
 * Backs TClock with Qt's event loop: the timers it makes wrap a single-shot QTimer, whose timeout
 * calls whatever OnTimeout holds at that moment, if anything.
 */
#include "ui/clock.h"

#include <QTimer>

namespace {

class TLoopTimer : public TTimer {
public:
    TLoopTimer() {
        m_timer.setSingleShot(true);
        // Capturing this is sound because m_timer is a member: the connection goes with it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (OnTimeout) {
                OnTimeout();
            }
        });
    }

    void Start(std::chrono::milliseconds interval) override { m_timer.start(interval); }
    void Stop() override { m_timer.stop(); }
    bool IsActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class TLoopClock : public TClock {
public:
    std::unique_ptr<TTimer> MakeTimer() override { return std::make_unique<TLoopTimer>(); }
};

}  // namespace

TClock& TClock::EventLoop() {
    static TLoopClock clock;
    return clock;
}
