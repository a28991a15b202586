/*
 * Runs a pocket calculator key by key and writes its numbers as text. A typed character becomes a
 * key in CalculatorKeyFor(), and Press() hands it to one handler. Typed digits build the string
 * m_entry, with "." as its point, and OperandChanged() reads it into m_value after each change. An
 * operator copies m_value to m_accumulator, and Equals() combines the two. Results pass through
 * Show(), which refuses those too large. After an error, the only keys with an effect are the
 * digits, the point, Backspace and Clear. Handlers return false when they refuse a key.
 */
#include "text/calculator.h"

#include <algorithm>
#include <cstdint>

#include "core/scientific_digits.h"
#include "text/digits.h"
#include "text/number_scan.h"

namespace {

// Results from here on are refused as an overflow: still finite, and their 15-digit form
// reads back as a number.
// 10^4932 as extended.
constexpr Extended kLimit = Extended::FromBits(0x7FFE, 0xD72CB2A95C7EF6CD);

constexpr int kSignificantDigits = 15;

// "-" or nothing, then integer digits grouped, then the decimal separator and the rest.
std::u16string JoinNumber(bool negative, const std::string& integer, const std::string& fraction,
                          bool point, TSeparators separators, bool grouping) {
    std::u16string result = negative ? u"-" : u"";
    const std::u16string integerText = Widened(integer);
    result += grouping ? GroupDigits(integerText, separators.Thousands) : integerText;
    if (point) {
        result += separators.Decimal;
        result += Widened(fraction);
    }
    return result;
}

// Letters name keys in either case; only ASCII letters name any.
char16_t AsciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

}  // namespace

std::optional<TCalculatorKey> CalculatorKeyFor(char16_t typed, TSeparators separators) {
    if (typed >= u'0' && typed <= u'9') {
        return static_cast<TCalculatorKey>(static_cast<int>(TCalculatorKey::Digit0) +
                                           (typed - u'0'));
    }
    // Besides the decimal separator itself, a character that TypedCharacter() turns into it is the
    // point too. The thousands separator is excluded, so it does not enter one.
    if (TypedCharacter(typed, separators) == separators.Decimal && typed != separators.Thousands) {
        return TCalculatorKey::Point;
    }
    switch (AsciiUpper(typed)) {
        case u'+':
            return TCalculatorKey::Add;
        case u'-':
            return TCalculatorKey::Subtract;
        case u'*':
            return TCalculatorKey::Multiply;
        case u'/':
            return TCalculatorKey::Divide;
        case u'=':
            return TCalculatorKey::Equals;
        case u'%':
            return TCalculatorKey::Percent;
        case u'_':
            return TCalculatorKey::ChangeSign;
        case u'C':
            return TCalculatorKey::Clear;
        case u'R':
            return TCalculatorKey::Reciprocal;
        case u'Q':
            return TCalculatorKey::SquareRoot;
        default:
            return std::nullopt;
    }
}

std::u16string GeneralNumberText(Extended value, TSeparators separators, bool grouping) {
    if (value == 0 || !value.IsFinite()) {
        return u"0";
    }
    // The exponent is that of the first digit, so 1200 gives "12" and 3 once the trailing zeros
    // are gone, and 0.00125 gives "125" and -3.
    auto [digits, exponent] = ScientificDigits(value.Abs(), kSignificantDigits);
    digits.erase(digits.find_last_not_of('0') + 1);
    const bool negative = value < 0;

    // Exponents -4 to 14 are written out, so 0.0001 still is and 10^15 is not.
    if (exponent < -4 || exponent >= kSignificantDigits) {
        return ExponentForm(value, separators);
    }
    if (exponent < 0) {
        // Exponent -3 puts two zeros before "125", which gives 0.00125.
        const std::string fraction =
            std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return JoinNumber(negative, "0", fraction, true, separators, false);
    }
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    // 1200 needs 4 integer digits but has only "12" left, so the zeros removed above come back.
    if (digits.size() <= integerDigits) {
        digits.resize(integerDigits, '0');
        return JoinNumber(negative, digits, {}, false, separators, grouping);
    }
    return JoinNumber(negative, digits.substr(0, integerDigits), digits.substr(integerDigits), true,
                      separators, grouping);
}

void TCalculator::Reset(Extended value) {
    Clear();
    // Clear() replaces the whole object, so the value goes in after it. A zero of either sign is
    // stored as Extended().
    m_value = value == 0 ? Extended() : value;
}

bool TCalculator::Press(TCalculatorKey key) {
    switch (key) {
        case TCalculatorKey::Point:
            return Point();
        case TCalculatorKey::Add:
            return Operator(TOperator::Add);
        case TCalculatorKey::Subtract:
            return Operator(TOperator::Subtract);
        case TCalculatorKey::Multiply:
            return Operator(TOperator::Multiply);
        case TCalculatorKey::Divide:
            return Operator(TOperator::Divide);
        case TCalculatorKey::Equals:
            return Equals();
        case TCalculatorKey::Percent:
            return Percent();
        case TCalculatorKey::ChangeSign:
            return ChangeSign();
        case TCalculatorKey::Reciprocal:
            return Reciprocal();
        case TCalculatorKey::SquareRoot:
            return SquareRoot();
        case TCalculatorKey::Backspace:
            return Backspace();
        case TCalculatorKey::Clear:
            Clear();
            return true;
        case TCalculatorKey::Digit0:
        case TCalculatorKey::Digit1:
        case TCalculatorKey::Digit2:
        case TCalculatorKey::Digit3:
        case TCalculatorKey::Digit4:
        case TCalculatorKey::Digit5:
        case TCalculatorKey::Digit6:
        case TCalculatorKey::Digit7:
        case TCalculatorKey::Digit8:
        case TCalculatorKey::Digit9:
            return Digit(static_cast<int>(key) - static_cast<int>(TCalculatorKey::Digit0));
    }
    // Every key is listed above, so -Wswitch names a key added later; none reaches here.
    return false;
}

std::optional<Extended> TCalculator::Finish() {
    // "5 +" with nothing after the operator means 5, not 5 + 5.
    if (m_pending != TOperator::None && !m_operand) {
        m_pending = TOperator::None;
    }
    // Without a pending operator Equals() would repeat the last operation: after 2 + 3 = the
    // answer is 5, not 8.
    if (m_pending != TOperator::None) {
        Equals();
    }
    if (m_error != TError::None) {
        return std::nullopt;
    }
    EndEntry();
    return m_value;
}

Extended TCalculator::Value() const {
    return m_value;
}

TCalculator::TError TCalculator::Error() const {
    return m_error;
}

TCalculator::TOperator TCalculator::Pending() const {
    return m_pending;
}

std::u16string TCalculator::DisplayText(TSeparators separators) const {
    // While a number is being typed its own characters are shown, so "1.50" and "2." keep what
    // m_value would lose.
    if (m_entry.empty()) {
        return GeneralNumberText(m_value, separators, true);
    }
    const bool negative = m_entry.front() == '-';
    const std::string magnitude = m_entry.substr(negative ? 1 : 0);
    const std::size_t point = magnitude.find('.');
    const bool hasPoint = point != std::string::npos;
    return JoinNumber(negative, magnitude.substr(0, point),
                      hasPoint ? magnitude.substr(point + 1) : std::string(), hasPoint, separators,
                      true);
}

bool TCalculator::Digit(int digit) {
    if (m_error != TError::None) {
        Clear();
    }
    const char c = static_cast<char>('0' + digit);
    const bool negative = !m_entry.empty() && m_entry.front() == '-';
    const std::string sign = negative ? "-" : "";
    const std::string magnitude = m_entry.substr(negative ? 1 : 0);
    if (magnitude.empty() || magnitude == "0") {
        // A leading zero gives way to the digit typed.
        m_entry = sign + c;
    } else {
        const auto digits = std::count_if(magnitude.begin(), magnitude.end(),
                                          [](char d) { return d >= '0' && d <= '9'; });
        // The point is not counted, and neither is the 0 before it: "0.25" has used two of
        // kMaxDigits.
        const bool leadingZero = magnitude.front() == '0';
        if (digits - (leadingZero ? 1 : 0) >= kMaxDigits) {
            return false;
        }
        m_entry += c;
    }
    OperandChanged();
    return true;
}

bool TCalculator::Point() {
    if (m_error != TError::None) {
        Clear();
    }
    if (m_entry.empty()) {
        m_entry = "0.";
    } else if (m_entry.find('.') != std::string::npos) {
        return false;
    } else {
        m_entry += '.';
    }
    OperandChanged();
    return true;
}

bool TCalculator::Backspace() {
    if (m_error != TError::None) {
        Clear();
        return true;
    }
    if (m_entry.empty()) {
        return false;
    }
    m_entry.pop_back();
    // Both "7" and "-7" end as "0", so the entry is not left empty or as a lone sign, which would
    // not read as a number.
    if (m_entry.empty() || m_entry == "-") {
        m_entry = "0";
    }
    OperandChanged();
    return true;
}

bool TCalculator::ChangeSign() {
    if (m_error != TError::None) {
        return false;
    }
    // An entry changes its text, with a bare "0" left unsigned; otherwise the sign changes in
    // m_value. Either way the number becomes the operand, so 5 + followed by this key and = adds 5
    // and -5 and gives 0.
    if (!m_entry.empty()) {
        if (m_entry != "0") {
            m_entry = m_entry.front() == '-' ? m_entry.substr(1) : '-' + m_entry;
        }
    } else if (m_value != 0) {
        m_value = -m_value;
    }
    OperandChanged();
    return true;
}

bool TCalculator::Operator(TOperator op) {
    if (m_error != TError::None) {
        return false;
    }
    // Operators work strictly from left to right: at the * of 2 + 3 * 4 the sum 5 is computed
    // first, and the result is 20. With no operand since the last operator, the new one just
    // replaces it.
    if (m_pending != TOperator::None && m_operand) {
        Equals();
        if (m_error != TError::None) {
            return true;
        }
        m_lastOperator = TOperator::None;
    }
    EndEntry();
    m_accumulator = m_value;
    m_pending = op;
    m_operand = false;
    return true;
}

bool TCalculator::Equals() {
    if (m_error != TError::None) {
        return false;
    }
    EndEntry();
    // With no operator pending, = repeats the last one on the number shown: 5 + 2 = gives 7, and a
    // second = gives 9.
    Extended left = m_value;
    TOperator op = m_lastOperator;
    Extended right = m_lastOperand;
    if (m_pending != TOperator::None) {
        // "5 + =" takes the number shown, 5, as the second operand too.
        left = m_accumulator;
        op = m_pending;
        right = m_value;
        m_lastOperator = m_pending;
        m_lastOperand = m_value;
        m_pending = TOperator::None;
    }
    m_operand = false;
    switch (op) {
        case TOperator::None:
            break;
        case TOperator::Add:
            Show(left + right);
            break;
        case TOperator::Subtract:
            Show(left - right);
            break;
        case TOperator::Multiply:
            Show(left * right);
            break;
        case TOperator::Divide:
            if (right == 0) {
                ShowError(TError::DivisionByZero);
            } else {
                Show(left / right);
            }
            break;
    }
    return true;
}

bool TCalculator::Percent() {
    if (m_error != TError::None) {
        return false;
    }
    // After + or - the percentage is of the first number: 200 + 10 % turns the 10 into 20, and =
    // gives 220. Otherwise it is just a hundredth, so 200 * 10 % = gives 20.
    const bool ofFirst = m_pending == TOperator::Add || m_pending == TOperator::Subtract;
    Show(ofFirst ? m_accumulator * m_value / 100 : m_value / 100);
    // Show() has emptied the entry, so this only marks the result as the operand for the next = or
    // operator. After an overflow it does nothing.
    OperandChanged();
    return true;
}

bool TCalculator::Reciprocal() {
    if (m_error != TError::None) {
        return false;
    }
    if (m_value == 0) {
        ShowError(TError::DivisionByZero);
        return true;
    }
    Show(1 / m_value);
    OperandChanged();
    return true;
}

bool TCalculator::SquareRoot() {
    if (m_error != TError::None) {
        return false;
    }
    if (m_value < 0) {
        ShowError(TError::InvalidInput);
        return true;
    }
    // Works on the number shown and leaves the first operand alone: 9 + 16, this key and = give 9
    // + 4 = 13.
    Show(Sqrt(m_value));
    OperandChanged();
    return true;
}

// The pending operator, the remembered operation and the error go with the entry, so a caller with
// something to keep stores it afterwards.
void TCalculator::Clear() {
    *this = TCalculator();
}

void TCalculator::Show(Extended result) {
    if (!result.IsFinite() || result.Abs() >= kLimit) {
        ShowError(TError::Overflow);
        return;
    }
    m_entry.clear();
    m_value = result == 0 ? Extended() : result;
}

void TCalculator::ShowError(TError error) {
    // Clear() comes first, since it also resets m_error; the pending calculation is lost with it.
    Clear();
    m_error = error;
}

void TCalculator::OperandChanged() {
    if (m_error != TError::None) {
        return;
    }
    if (!m_entry.empty()) {
        // The entry is written with a decimal point; it always reads as a number.
        const Extended value =
            ScanNumber(Widened(m_entry), TSeparators{u'.', u','}, TReadingRule::Field).Value;
        m_value = value == 0 ? Extended() : value;
    }
    m_operand = true;
}

void TCalculator::EndEntry() {
    // m_value already holds the typed number, since each key that changes the entry runs
    // OperandChanged(). Only the text goes, and the next digit starts a new one.
    m_entry.clear();
}
