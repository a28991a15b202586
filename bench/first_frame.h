#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

#include "bench/process_clock.h"

// An application object that notices when a watched window has finished painting: after a
// top-level event whose handling painted the window or a child of it (the backing store paints
// every dirty widget of a window, then flushes, within that one event). Base is the application
// class the program under test uses, so its own event handling stays in place.
template <class Base>
class TFrameWatchingApplication : public Base {
public:
    using Base::Base;

    // Runs onPainted once after the next completed paint of window.
    void WatchFrame(QWidget* window, std::function<void()> onPainted) {
        m_window = window;
        m_painted = false;
        m_onPainted = std::move(onPainted);
    }

    // Called with every widget about to receive a paint event.
    std::function<void(QWidget*)> OnPaint;

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(receiver);
            if (m_window && (widget == m_window || m_window->isAncestorOf(widget))) {
                m_painted = true;
            }
            if (OnPaint) {
                OnPaint(widget);
            }
        }
        ++m_depth;
        const bool result = Base::notify(receiver, event);
        --m_depth;
        if (m_depth == 0 && m_painted && m_onPainted) {
            m_painted = false;
            std::exchange(m_onPainted, nullptr)();
        }
        return result;
    }

private:
    QPointer<QWidget> m_window;
    bool m_painted = false;
    std::function<void()> m_onPainted;
    int m_depth = 0;
};

// Shows window and runs the event loop until its first paint is complete; returns the
// milliseconds from the start of the process to then, or -1 when nothing was painted in time.
template <class App>
double ShowAndTimeFirstFrame(App& app, QWidget& window) {
    double startupMs = -1;
    app.WatchFrame(&window, [&startupMs] {
        startupMs = MsSinceProcessStart();
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
    window.show();
    app.exec();
    return startupMs;
}
