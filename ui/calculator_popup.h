#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "text/calculator.h"

class QKeyEvent;
class QPushButton;

// The pop-up panel of an amount field's calculator: a display and a button for every key over
// a TCalculator, in a small window of its own placed at the owner. It never takes the keyboard
// focus and never activates: the owner keeps both and hands the calculator's keys on (Key).
//
// While it is open, a mouse press anywhere outside the panel, and the owner or its window
// moving, resizing or hiding, calls OnDismiss; the OK button calls OnAccept; every key or
// button calls OnDisplayChange. The owner closes it. Exceptions from the callbacks are
// reported (ReportError), never passed to Qt.
class TCalculatorPopup : public QWidget {
public:
    static constexpr int kWidth = 137;
    static constexpr int kHeight = 127;

    explicit TCalculatorPopup(QWidget* owner);

    // Starts the calculator at value and shows the panel at the owner (CalculatorPlacement on
    // the work area of the owner's screen).
    void Open(Extended value);
    void Close();
    bool IsOpen() const;

    // Takes a key press that is one of the calculator's keys (a character CalculatorKeyFor
    // knows, Backspace, Enter for "="); a key the calculator refuses beeps. False for any other
    // key, which is left to the owner.
    bool Key(const QKeyEvent* event);

    // What the display shows (TCalculator::DisplayText with the locale's separators).
    QString DisplayText() const;
    // The number to accept, or nullopt when an error is shown (TCalculator::Finish).
    std::optional<Extended> Finish();

    std::function<void()> OnDisplayChange;
    std::function<void()> OnAccept;
    std::function<void()> OnDismiss;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateButtons();
    void Press(TCalculatorKey key);
    void Notify(const std::function<void()>& callback);
    bool Inside(const QObject* object) const;
    QRect DisplayRect() const;

    TCalculator m_calculator;
    QWidget* m_owner;
    QPushButton* m_point = nullptr;
    bool m_open = false;
};
