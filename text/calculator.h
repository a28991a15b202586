#pragma once

#include <optional>
#include <string>

#include "text/number_text.h"

// The keys of the pop-up calculator, whether typed or clicked.
enum class TCalculatorKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Point,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    Percent,
    ChangeSign,
    Reciprocal,
    SquareRoot,
    Backspace,
    Clear,
};

// The calculator key a typed character stands for: digits, the decimal separator ("." and ","
// too, unless it is the thousands separator), + - * / = %, "_" (sign), C, R (1/x) and Q
// (square root) in either case. nullopt for every other character.
std::optional<TCalculatorKey> CalculatorKeyFor(char16_t typed, TSeparators separators);

// value in the general format with up to 15 significant digits: fixed notation from 0.0001
// to below 10^15 ("1234,5", "0,0001"), exponent form outside it ("1E15", "-2,5E-7"). With
// grouping, the thousands separator goes between groups of three integer digits.
std::u16string GeneralNumberText(Extended value, TSeparators separators, bool grouping);

// A pocket calculator without a widget: immediate execution from left to right ("2 + 3 * 4"
// is 20), "=" repeats the last operation, "%" takes a percentage of the first operand for + and
// - ("200 + 10 %" shows 20) and divides by 100 otherwise. It computes in extended precision;
// a division by zero, the square root of a negative number or a result beyond the extended
// range shows an error instead of a number, and only Clear, Backspace, a digit or the point
// leave it. A number typed has at most kMaxDigits digits.
class TCalculator {
public:
    enum class TOperator { None, Add, Subtract, Multiply, Divide };
    enum class TError { None, DivisionByZero, InvalidInput, Overflow };

    static constexpr int kMaxDigits = 15;

    // Starts over, showing value with nothing typed and no operation pending.
    void Reset(Extended value);

    // One key; false when it is refused (a 16th digit, a second point, Backspace with
    // nothing typed, an operation while an error is shown): then nothing changes.
    bool Press(TCalculatorKey key);

    // Finishes a pending operation as "=" does and returns the number shown; nullopt when
    // an error is shown.
    std::optional<Extended> Finish();

    // The number shown (0 while an error is shown).
    Extended Value() const;
    TError Error() const;
    TOperator Pending() const;
    // The number the display shows: as typed, or a result in the general format (grouped).
    // While an error is shown (Error), the display shows the error's words instead, which
    // the layer that shows them gives.
    std::u16string DisplayText(TSeparators separators) const;

private:
    bool Digit(int digit);
    bool Point();
    bool Backspace();
    bool ChangeSign();
    bool Operator(TOperator op);
    bool Equals();
    bool Percent();
    bool Reciprocal();
    bool SquareRoot();
    void Clear();

    // Shows result, or the error it is; a number shown ends the typing.
    void Show(Extended result);
    void ShowError(TError error);
    // The number shown becomes the operand of a pending operation.
    void OperandChanged();
    // Ends typing; the number typed stays shown.
    void EndEntry();

    Extended m_value = 0;
    // The number being typed: an optional "-", digits, at most one "." ("" when not typing).
    std::string m_entry;
    Extended m_accumulator = 0;
    TOperator m_pending = TOperator::None;
    // Whether the number shown was typed or changed since the last operator was pressed.
    bool m_operand = false;
    // What "=" repeats when no operation is pending.
    TOperator m_lastOperator = TOperator::None;
    Extended m_lastOperand = 0;
    TError m_error = TError::None;
};
