#pragma once

#include <functional>
#include <optional>

#include "core/extended.h"

class QKeyEvent;
class QLineEdit;
class TCalculatorPopup;

// The pop-up calculator of an amount field: it opens at the field from the field's number,
// takes the field's keys while it is open and tells the field its answer. While it is open the
// field is read-only and takes no composed text. The panel is made on first opening.
class TCalculatorHost {
public:
    explicit TCalculatorHost(QLineEdit* field);
    ~TCalculatorHost();
    TCalculatorHost(const TCalculatorHost&) = delete;
    TCalculatorHost& operator=(const TCalculatorHost&) = delete;

    bool IsOpen() const;
    // nullptr until the calculator is first opened.
    TCalculatorPopup* Popup() const { return m_popup; }

    void Open(Extended start);
    // Keys for the open calculator, and the keys that close it (Ctrl+Enter accepts, Escape
    // cancels); false for the others, which are the field's.
    bool KeyPress(QKeyEvent* event);
    // Closes and hands the result to OnAccepted: the number, or nullopt after an error.
    void Accept();
    // Closes and calls OnCancelled.
    void Cancel();
    // Closes without a word.
    void Close();

    std::function<void(std::optional<Extended> result)> OnAccepted;
    std::function<void()> OnCancelled;
    // After opening and after closing.
    std::function<void(bool open)> OnOpenChanged;

private:
    QLineEdit* m_field;
    TCalculatorPopup* m_popup = nullptr;
};
