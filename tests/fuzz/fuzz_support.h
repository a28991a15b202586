#pragma once

// What every fuzz target shares: reading the fuzzer's bytes as the inputs of the text rules,
// a slow reference reading of numbers, and checks that stop the run with the broken invariant.

// mpfr.h declares its intmax_t functions only after <cstdint>.
#include <cstdint>

#include <mpfr.h>

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/extended_text.h"
#include "tests/support/same_number.h"
#include "text/number_text.h"

// The fuzzers read and check in QString; text/ takes and gives the same UTF-16 units.
inline std::u16string U16(const QString& text) {
    return text.toStdU16String();
}

inline QString Q(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// A text with everything outside printable ASCII escaped, so that a report shows what was read.
// An ASCII digit; QChar::isDigit takes other scripts' digits too, which no amount text holds.
inline bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

inline std::string Shown(const QString& text) {
    std::string shown = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'"' && u != u'\\') {
            shown += static_cast<char>(u);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(u));
            shown += escaped;
        }
    }
    return shown + '"';
}

// The bits only: every check builds its report, and writing the digits of an extreme value
// exactly takes milliseconds.
inline std::string Shown(Extended value) {
    char bits[48];
    std::snprintf(bits, sizeof bits, "FromBits(0x%04X, 0x%016llX)",
                  static_cast<unsigned>(value.SignAndExponent()),
                  static_cast<unsigned long long>(value.Significand()));
    return bits;
}

inline std::string Shown(const std::optional<Extended>& value) {
    return value ? Shown(*value) : std::string("not a number");
}

inline std::string Shown(TSeparators separators) {
    return "separators " + Shown(QString(QChar(separators.Decimal))) + " and " +
           Shown(QString(QChar(separators.Thousands)));
}

// Stops the run; libFuzzer keeps the input that broke the invariant.
inline void Check(bool holds, const char* invariant, const std::string& detail) {
    if (!holds) {
        std::fprintf(stderr, "\nInvariant broken: %s\n  %s\n", invariant, detail.c_str());
        std::fflush(stderr);
        std::abort();
    }
}

// Every pair of separators a Qt locale has. The pairs of the examples come first, so that the
// seed files can name them with the characters '0' to '3'.
inline const std::vector<TSeparators>& AllSeparators() {
    static const std::vector<TSeparators> all = [] {
        std::vector<TSeparators> pairs = {
            {u',', u' '}, {u',', u'\u00A0'}, {u'.', u','}, {u',', u'.'}};
        for (const QLocale& locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const TSeparators s =
                SeparatorsOf(U16(locale.decimalPoint()), U16(locale.groupSeparator()));
            const bool known = std::any_of(pairs.begin(), pairs.end(), [s](TSeparators p) {
                return p.Decimal == s.Decimal && p.Thousands == s.Thousands;
            });
            if (!known) {
                pairs.push_back(s);
            }
        }
        return pairs;
    }();
    return all;
}

// The fuzzer's bytes, taken from the front; an exhausted input reads as zeros.
class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : m_rest(data, size) {}

    std::uint8_t Byte() {
        if (m_rest.empty()) {
            return 0;
        }
        const std::uint8_t b = m_rest.front();
        m_rest = m_rest.subspan(1);
        return b;
    }

    std::uint16_t Word() {
        const std::uint8_t high = Byte();
        return static_cast<std::uint16_t>(high << 8 | Byte());
    }

    // Exactly n bytes, zero-padded.
    std::vector<std::uint8_t> Bytes(std::size_t n) {
        std::vector<std::uint8_t> bytes(n, 0);
        const std::size_t taken = std::min(n, m_rest.size());
        std::copy_n(m_rest.begin(), taken, bytes.begin());
        m_rest = m_rest.subspan(taken);
        return bytes;
    }

    // '0' to '9' pick the first ten pairs, any other byte any pair.
    TSeparators Separators() {
        const std::uint8_t b = Byte();
        const std::size_t index = b >= '0' && b <= '9' ? std::size_t{b} - '0' : std::size_t{b};
        return AllSeparators()[index % AllSeparators().size()];
    }

    // The rest of the input as UTF-8.
    QString Text() {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(m_rest.data()),
                                               static_cast<qsizetype>(m_rest.size()));
        m_rest = {};
        return text;
    }

private:
    std::span<const std::uint8_t> m_rest;
};

// The parts of a text that has the form of a number, found by a regular expression.
struct TNumberForm {
    QString Sign;
    QString Integer;
    bool HasDecimal = false;
    QString Fraction;
    bool HasExponent = false;
    QString ExponentSign;
    QString Exponent;
};

inline std::optional<TNumberForm> MatchNumberForm(const QString& text, QChar decimal) {
    // Possessive runs: no backtracking, so no match limit is reached on texts of any length.
    static QHash<QChar, QRegularExpression> forms;
    auto form = forms.find(decimal);
    if (form == forms.end()) {
        const QString pattern =
            QStringLiteral(R"(\A *+([+-]?)([0-9]*+)(%1([0-9]*+))?([eE]([+-]?)([0-9]*+))? *\z)")
                .arg(QRegularExpression::escape(QString(decimal)));
        form = forms.insert(decimal, QRegularExpression(pattern));
    }
    const QRegularExpressionMatch match = form->match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    TNumberForm parts;
    parts.Sign = match.captured(1);
    parts.Integer = match.captured(2);
    parts.HasDecimal = match.capturedStart(3) >= 0;
    parts.Fraction = match.captured(4);
    parts.HasExponent = match.capturedStart(5) >= 0;
    parts.ExponentSign = match.captured(6);
    parts.Exponent = match.captured(7);
    if (parts.Integer.isEmpty() && !parts.HasDecimal) {
        return std::nullopt;
    }
    return parts;
}

// An extended number from ten bytes, little-endian: the 64-bit significand with its explicit
// integer bit, then the sign and the 15-bit exponent. Every pattern, also those the x87 unit
// never produces (pseudo-denormals, unnormals, pseudo-infinities and pseudo-NaNs).
inline Extended ExtendedFromBytes(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) {
        significand = significand << 8 | bytes[static_cast<std::size_t>(i)];
    }
    return Extended::FromBits(static_cast<std::uint16_t>(bytes[9] << 8 | bytes[8]), significand);
}

// The number a text holds, read slowly and obviously right: the form by a regular expression,
// the value by MPFR at the x87 format's precision and exponent range, which is exact for any
// number of digits and for subnormals. nullopt when the text is not a number or rounds beyond
// the extended range.
inline std::optional<Extended> ReferenceParse(const QString& text, TSeparators separators) {
    const std::optional<TNumberForm> form = MatchNumberForm(text, separators.Decimal);
    if (!form) {
        return std::nullopt;
    }
    // An exponent of more than nine digits goes beyond the range with any digits a fuzzer
    // gives, and MPFR misreads one too long for a long: it is read as 999 999 999.
    QString tens = form->Exponent;
    const qsizetype firstDigit = tens.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    tens.remove(0, firstDigit < 0 ? tens.size() : firstDigit);
    if (tens.size() > 9) {
        tens = QStringLiteral("999999999");
    }
    // The fuzzers never set a locale: MPFR's decimal point is the C locale's.
    const QString ascii =
        form->Sign + (form->Integer.isEmpty() ? QStringLiteral("0") : form->Integer) + u'.' +
        form->Fraction + u'e' + form->ExponentSign + (tens.isEmpty() ? QStringLiteral("0") : tens);
    const std::string latin = ascii.toStdString();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t value;
    mpfr_init2(value, 64);
    const int ternary = mpfr_strtofr(value, latin.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(value, ternary, MPFR_RNDN);
    std::optional<Extended> result;
    if (mpfr_zero_p(value)) {
        result = Extended::FromBits(mpfr_signbit(value) ? 0x8000 : 0, 0);
    } else if (!mpfr_inf_p(value)) {
        // value = m x 2^exponent with m in [1/2, 1); below the normal range on the subnormal
        // grid of 2^-16445.
        const long exponent = mpfr_get_exp(value);
        int biased = static_cast<int>(exponent - 1 + 16383);
        const bool negative = mpfr_signbit(value) != 0;
        mpfr_abs(value, value, MPFR_RNDN);
        if (biased <= 0) {
            mpfr_mul_2si(value, value, 16445, MPFR_RNDN);
            biased = 0;
        } else {
            mpfr_mul_2si(value, value, 64 - exponent, MPFR_RNDN);
        }
        result = Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                                    mpfr_get_uj(value, MPFR_RNDN));
    }
    mpfr_clear(value);
    return result;
}

// Whether the integer digits of text (after an optional sign, up to the decimal separator or
// the end) stand in groups of three, counted from the right, parted by the thousands separator.
inline bool GroupedByThrees(const QString& text, TSeparators separators) {
    const qsizetype begin = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    qsizetype end = text.indexOf(separators.Decimal, begin);
    if (end < 0) {
        end = text.size();
    }
    const QStringList groups = text.mid(begin, end - begin).split(separators.Thousands);
    if (groups.size() == 1) {
        return groups[0].size() <= 3;
    }
    if (groups[0].isEmpty() || groups[0].size() > 3) {
        return false;
    }
    return std::all_of(groups.begin() + 1, groups.end(),
                       [](const QString& group) { return group.size() == 3; });
}

// What a pattern asks for: grouping, and how many decimals at most and at least.
struct TPatternParts {
    bool Grouping = false;
    int Places = 0;
    int Required = 0;
};

inline TPatternParts PatternParts(const QString& pattern) {
    TPatternParts parts;
    parts.Grouping = pattern.contains(u',');
    const qsizetype point = pattern.indexOf(u'.');
    for (qsizetype i = point < 0 ? pattern.size() : point + 1; i < pattern.size(); ++i) {
        ++parts.Places;
        if (pattern[i] == u'0') {
            parts.Required = parts.Places;
        }
    }
    return parts;
}

// Checks what FormatNumber writes for value: only the characters of a number, within its
// length, read back within its rounding, written again the same, a sign only on what does not
// read as zero, the grouping and the decimals the pattern asks for. pattern is "0", ",0" or
// one of those with "." and places "0" or "#".
inline void CheckFormatted(Extended value, const QString& pattern, TSeparators separators) {
    const QString text = Q(FormatNumber(value, U16(pattern), separators));
    const std::string detail = Shown(value) + " with " + Shown(pattern) + ", " + Shown(separators) +
                               ", gives " + Shown(text);
    if (value.IsNaN()) {
        Check(text == u"NAN", "NaN is written NAN", detail);
        return;
    }
    if (value.IsInfinite()) {
        Check(text == (value < 0 ? u"-INF" : u"INF"), "an infinity is written INF", detail);
        return;
    }
    const TPatternParts parts = PatternParts(pattern);
    const std::optional<Extended> read = ReadNumber(U16(text), separators, TTextOrigin::Field);
    Check(read.has_value(), "a written value reads back as a number", detail);
    const Extended magnitude = value.Abs();
    const bool exponentForm = magnitude >= Dec("1e18");
    // Rounding to 15 or 18 significant digits, to the places, and reading back to extended.
    const Extended halfPlace = Dec("0.5e-" + std::to_string(parts.Places));
    const Extended twoToMinus63 = Extended::FromBits(0x3FFF - 63, std::uint64_t{1} << 63);
    const Extended allowed =
        (exponentForm ? magnitude * Dec("0.5e-14") : magnitude * Dec("0.5e-17") + halfPlace) *
            (1 + Dec("1e-12")) +
        read->Abs() * twoToMinus63;
    Check((*read - value).Abs() <= allowed, "a written value reads back within its rounding",
          detail + ", read as " + Shown(*read));

    const bool negative = text.startsWith(u'-');
    Check(negative == (value.SignBit() && *read != 0),
          "a minus sign exactly when the value is negative and is not written as zero", detail);
    QString rest = text.mid(negative ? 1 : 0);
    if (exponentForm) {
        // Up to 15 digits, the decimal separator, "E" and at most four exponent digits.
        Check(rest.size() <= 21, "the exponent form fits its length", detail);
        Check(rest.count(u'E') == 1 && !rest.contains(u'-') && !rest.contains(separators.Thousands),
              "the exponent form has one E and no grouping", detail);
    } else {
        const qsizetype point = rest.indexOf(separators.Decimal);
        const QString fraction = point < 0 ? QString() : rest.mid(point + 1);
        Check(point < 0 || !fraction.isEmpty(), "a decimal separator only before decimals", detail);
        Check(fraction.size() >= parts.Required && fraction.size() <= parts.Places,
              "the decimals the pattern asks for", detail);
        Check(fraction.size() == parts.Required || !fraction.endsWith(u'0'),
              "no optional decimal ends in zero", detail);
        const QString integer = point < 0 ? rest : rest.left(point);
        Check(integer.size() <= 19 + 6, "at most 19 integer digits and their groups", detail);
        if (parts.Grouping) {
            Check(GroupedByThrees(rest, separators), "integer digits grouped by threes", detail);
        } else {
            Check(!integer.contains(separators.Thousands), "no grouping unless asked", detail);
        }
        for (const QChar c : integer + fraction) {
            Check((c >= u'0' && c <= u'9') || c == separators.Thousands,
                  "only digits and separators", detail);
        }
    }
    // Written digits read back to the same digits: at most 18 significant ones, which an
    // extended number keeps. A value just below 10^18 can round up to it and change form.
    if (exponentForm || read->Abs() < Dec("1e18")) {
        Check(Q(FormatNumber(*read, U16(pattern), separators)) == text,
              "writing what was read changes nothing", detail + ", read as " + Shown(*read));
    }
}
