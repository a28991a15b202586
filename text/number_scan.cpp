#include "text/number_scan.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/decimal_to_extended.h"

namespace {

// Exponents beyond this are out of every range; capping keeps the arithmetic in 64 bits.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

constexpr char16_t kMinusSign = 0x2212;
constexpr char16_t kEnDash = 0x2013;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Spreadsheets and word processors group with any of these.
bool IsGroupSpace(char16_t c) {
    return c == u' ' || c == 0xA0 || c == 0x202F || c == 0x2009 || c == 0x2007;
}

class TScanner {
public:
    TScanner(std::u16string_view text, TSeparators separators, TReadingRule rule)
        : m_text(text), m_separators(separators), m_strict(rule == TReadingRule::CommandLine) {}

    TScanned Scan(bool parenthesized) {
        if (!m_strict) {
            SkipSpaces();
        }
        bool negative = parenthesized;
        if (const auto sign = Sign()) {
            if (parenthesized) {
                return {};
            }
            negative = *sign;
        }
        const bool whole = Digits();
        if (m_strict && !Groups(whole)) {
            return {};
        }
        bool point = false;
        if (At([this](char16_t c) { return IsDecimal(c); })) {
            point = true;
            ++m_at;
            // "1 234,-": whole units, as ledgers write them (also with an en dash).
            if (m_strict && !m_digits.empty() && m_at + 1 == m_text.size() &&
                (m_text[m_at] == u'-' || m_text[m_at] == kEnDash)) {
                ++m_at;
            }
            m_fraction = CountedDigits();
        }
        // The field takes a separator alone as 0; the command line wants a digit.
        if (m_strict ? m_digits.empty() : !whole && !point) {
            return {};
        }
        std::int64_t exponent = 0;
        if (m_at < m_text.size() && (m_text[m_at] == u'E' || m_text[m_at] == u'e')) {
            ++m_at;
            const bool negativeExponent = Sign().value_or(false);
            if (m_strict && !At(IsDigit)) {
                return {};
            }
            for (; At(IsDigit); ++m_at) {
                exponent = std::min(exponent * 10 + (m_text[m_at] - u'0'), kExponentCap);
            }
            exponent = negativeExponent ? -exponent : exponent;
        }
        if (!m_strict) {
            SkipSpaces();
        }
        if (m_at != m_text.size()) {
            return {};
        }
        const std::optional<Extended> value =
            DecimalToExtended(negative, m_digits, exponent - m_fraction);
        if (!value) {
            return {TScanResult::OutOfRange};
        }
        return {TScanResult::Number, *value};
    }

private:
    template <typename TTest>
    bool At(TTest test) const {
        return m_at < m_text.size() && test(m_text[m_at]);
    }

    void SkipSpaces() {
        while (m_at < m_text.size() && m_text[m_at] == u' ') {
            ++m_at;
        }
    }

    bool IsMinus(char16_t c) const { return c == u'-' || (m_strict && c == kMinusSign); }

    // A sign, if there is one: whether it is a minus.
    std::optional<bool> Sign() {
        if (m_at < m_text.size() && (m_text[m_at] == u'+' || IsMinus(m_text[m_at]))) {
            return IsMinus(m_text[m_at++]);
        }
        return std::nullopt;
    }

    // A run of digits, kept; whether there was one.
    bool Digits() {
        const std::size_t start = m_at;
        for (; At(IsDigit); ++m_at) {
            m_digits += static_cast<char>(m_text[m_at]);
        }
        return m_at != start;
    }

    // A run of digits, kept; how many there were.
    std::int64_t CountedDigits() {
        const std::size_t before = m_digits.size();
        Digits();
        return static_cast<std::int64_t>(m_digits.size() - before);
    }

    bool IsDecimal(char16_t c) const {
        return m_strict ? TypedCharacter(c, m_separators) == m_separators.Decimal
                        : c == m_separators.Decimal;
    }

    // After the leading digits: groups of exactly three after one separator, the leading ones
    // one to three digits. false where grouping is broken.
    bool Groups(bool leading) {
        const auto isGroup = [this](char16_t c) {
            return c == m_separators.Thousands || IsGroupSpace(c);
        };
        if (!(m_at + 1 < m_text.size() && isGroup(m_text[m_at]) && IsDigit(m_text[m_at + 1]))) {
            return true;
        }
        if (!leading || m_digits.size() > 3) {
            return false;
        }
        const char16_t separator = m_text[m_at];
        while (m_at < m_text.size() && m_text[m_at] == separator) {
            ++m_at;
            if (CountedDigits() != 3) {
                return false;
            }
        }
        return true;
    }

    std::u16string_view m_text;
    TSeparators m_separators;
    bool m_strict;
    std::size_t m_at = 0;
    std::string m_digits;
    std::int64_t m_fraction = 0;
};

}  // namespace

TScanned ScanNumber(std::u16string_view text, TSeparators separators, TReadingRule rule,
                    bool parenthesized) {
    return TScanner(text, separators, rule).Scan(parenthesized);
}
