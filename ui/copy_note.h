#pragma once

#include <QLabel>
#include <chrono>
#include <functional>
#include <memory>

#include "ui/clock.h"

// A short "Skopírované" just below what was copied, gone again after kShow. It takes neither
// the keyboard focus nor the mouse, so whatever the user works in stays as it was.
class TCopyNote : public QLabel {
public:
    static constexpr std::chrono::milliseconds kShow{1000};

    // clock: where the time until the note goes is measured.
    TCopyNote(QWidget* parent, TClock& clock);

    // Shows the note under anchor (a widget of the same window), for kShow from now.
    void ShowBelow(const QWidget* anchor);

    // Runs when the note goes of itself.
    std::function<void()> OnHidden;

private:
    std::unique_ptr<TTimer> m_hideTimer;
};
