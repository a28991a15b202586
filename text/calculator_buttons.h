#pragma once

#include <optional>

#include "text/calculator.h"

// The pop-up calculator's buttons: label, key, place in its 5 x 5 grid (row, column, spans)
// and hint, in the order they are made. The window's calculator and the page's are both laid
// out from here.

#include "text/translate_mark.h"

struct TCalculatorButton {
    const char* Label;                  // UTF-8
    std::optional<TCalculatorKey> Key;  // none: OK
    int Row;
    int Column;
    int RowSpan;
    int ColumnSpan;
    const char* Hint;  // a source text of the TCalculatorPopup context, or nullptr
};

// The point's label is the locale's decimal separator, set on opening.
inline constexpr TCalculatorButton kCalculatorButtons[] = {
    {"C", TCalculatorKey::Clear, 0, 0, 1, 1, QT_TRANSLATE_NOOP("TCalculatorPopup", "Vymazať (C)")},
    {"\u2190", TCalculatorKey::Backspace, 0, 1, 1, 1,
     QT_TRANSLATE_NOOP("TCalculatorPopup", "Zmazať poslednú číslicu (Backspace)")},
    {"\u00B1", TCalculatorKey::ChangeSign, 0, 2, 1, 1,
     QT_TRANSLATE_NOOP("TCalculatorPopup", "Zmeniť znamienko (_)")},
    {"\u221A", TCalculatorKey::SquareRoot, 0, 3, 1, 1,
     QT_TRANSLATE_NOOP("TCalculatorPopup", "Druhá odmocnina (Q)")},
    {"1/x", TCalculatorKey::Reciprocal, 0, 4, 1, 1,
     QT_TRANSLATE_NOOP("TCalculatorPopup", "Prevrátená hodnota (R)")},
    {"7", TCalculatorKey::Digit7, 1, 0, 1, 1, nullptr},
    {"8", TCalculatorKey::Digit8, 1, 1, 1, 1, nullptr},
    {"9", TCalculatorKey::Digit9, 1, 2, 1, 1, nullptr},
    {"\u00F7", TCalculatorKey::Divide, 1, 3, 1, 1, nullptr},
    {"%", TCalculatorKey::Percent, 1, 4, 1, 1,
     QT_TRANSLATE_NOOP("TCalculatorPopup", "Percento (%)")},
    {"4", TCalculatorKey::Digit4, 2, 0, 1, 1, nullptr},
    {"5", TCalculatorKey::Digit5, 2, 1, 1, 1, nullptr},
    {"6", TCalculatorKey::Digit6, 2, 2, 1, 1, nullptr},
    {"\u00D7", TCalculatorKey::Multiply, 2, 3, 1, 1, nullptr},
    {"=", TCalculatorKey::Equals, 2, 4, 2, 1,
     QT_TRANSLATE_NOOP("TCalculatorPopup", "Výsledok (= alebo Enter)")},
    {"1", TCalculatorKey::Digit1, 3, 0, 1, 1, nullptr},
    {"2", TCalculatorKey::Digit2, 3, 1, 1, 1, nullptr},
    {"3", TCalculatorKey::Digit3, 3, 2, 1, 1, nullptr},
    {"\u2212", TCalculatorKey::Subtract, 3, 3, 1, 1, nullptr},
    {"0", TCalculatorKey::Digit0, 4, 0, 1, 2, nullptr},
    {",", TCalculatorKey::Point, 4, 2, 1, 1, nullptr},
    {"+", TCalculatorKey::Add, 4, 3, 1, 1, nullptr},
    {"OK", std::nullopt, 4, 4, 1, 1,
     QT_TRANSLATE_NOOP("TCalculatorPopup", "Prevziať výsledok (Ctrl+Enter)")},
};
