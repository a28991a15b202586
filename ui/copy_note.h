#pragma once

#include <QLabel>
#include <QTimer>

// A short "Skopírované" just below what was copied, gone again after kShowMs. It takes neither
// the keyboard focus nor the mouse, so whatever the user works in stays as it was.
class TCopyNote : public QLabel {
public:
    static constexpr int kShowMs = 1000;

    explicit TCopyNote(QWidget* parent);

    // Shows the note under anchor (a widget of the same window), for kShowMs from now.
    void ShowBelow(const QWidget* anchor);
    // Hides the note when it times out; tests drive it instead of waiting.
    QTimer* HideTimer() { return &m_hideTimer; }

private:
    QTimer m_hideTimer;
};
