/*
 * Converts numbers to text and back under a locale's separators, and decides what a number field
 * accepts while it is edited. Text is normalised first, strictly for checking a keystroke and
 * leniently for reading, and then goes through the one parser, ParseNumber. FormatNumber works on
 * decimal digits instead of binary arithmetic and switches to exponent form from 10^18 on; reading
 * a field recognises that form by the same limit, so large values survive the way back.
 * RegroupText joins both directions to tidy a field and keep its caret in place.
 */
#include "text/number_text.h"

#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/decimal_to_extended.h"
#include "core/scientific_digits.h"
#include "text/digits.h"

namespace {

constexpr QChar kSpace = u' ';

// Exponents beyond this are out of every range; capping keeps the arithmetic in 64 bits.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// From here on a value is written in exponent form.
constexpr Extended kExponentFormFrom = 1'000'000'000'000'000'000;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsExponentMark(QChar c) {
    return c == u'E' || c == u'e';
}

QString TrimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == kSpace) {
        ++begin;
    }
    while (end > begin && text[end - 1] == kSpace) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// The steps both normalisations begin with.
QString NormaliseSeparators(const QString& text, TSeparators separators) {
    QString result = TrimSpaces(text);
    // When both separators are the same character, removing it would lose the decimal separator
    // too.
    if (separators.Thousands != separators.Decimal) {
        result.remove(separators.Thousands);
    }
    // A point or comma with no role in this locale counts as the decimal separator: with "," and a
    // space, "1 234.5" becomes "1234,5".
    for (const QChar mark : {QChar(u'.'), QChar(u',')}) {
        if (separators.Decimal != mark && separators.Thousands != mark) {
            result.replace(mark, separators.Decimal);
        }
    }
    return result;
}

// Lets half-typed text count as a number, so a field can be emptied or a negative number begun.
QString CompleteNormalised(QString text) {
    if (text.isEmpty()) {
        return QStringLiteral("0");
    }
    if (text == u"-") {
        return QStringLiteral("-0");
    }
    return text;
}

// The value of a text in FormatNumber's exponent form (10^18 and more), if it is one.
std::optional<Extended> LargeExponentValue(const QString& text, TSeparators separators) {
    if (!text.contains(u'E', Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const auto value = ParseNumber(NormaliseForCheck(text, separators), separators);
    // Smaller values are turned down even when written with an exponent, since FormatNumber does
    // not write them so.
    if (value && value->Abs() >= kExponentFormFrom) {
        return value;
    }
    return std::nullopt;
}

// The general format with 15 significant digits, as used from 10^18 on: "1,5E20".
QString ExponentForm(Extended value, TSeparators separators) {
    auto [digits, exponent] = ScientificDigits(value.Abs(), 15);
    // 1.5 x 10^20 comes as "150000000000000" and is cut to "15". The first digit is not zero at
    // this size, so at least one remains.
    digits.erase(digits.find_last_not_of('0') + 1);
    QString result = value < 0 ? QStringLiteral("-") : QString();
    result += QChar::fromLatin1(digits[0]);
    if (digits.size() > 1) {
        result += separators.Decimal;
        result += QString::fromLatin1(digits.substr(1));
    }
    result += u'E';
    result += QString::number(exponent);
    return result;
}

struct TPattern {
    bool Grouping = false;
    int Places = 0;    // digit places after "."
    int Required = 0;  // of those, the ones always written (up to the last "0")
};

// ",0.0##" gives grouping, 3 places and 1 required; "0.#0" requires both of its places, as the
// last "0" decides.
TPattern ReadPattern(const QString& pattern) {
    TPattern result;
    result.Grouping = pattern.contains(u',');
    const qsizetype point = pattern.indexOf(u'.');
    if (point < 0) {
        return result;
    }
    for (qsizetype i = point + 1; i < pattern.size(); ++i) {
        if (pattern[i] == u'0' || pattern[i] == u'#') {
            ++result.Places;
            if (pattern[i] == u'0') {
                result.Required = result.Places;
            }
        }
    }
    return result;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // All digits were 9: "999" becomes "1000", one digit longer, which callers must allow for.
    digits.insert(digits.begin(), '1');
}

}  // namespace

TSeparators LocaleSeparators(const QLocale& locale) {
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    TSeparators result;
    // A separator that is not exactly one character cannot be held in a QChar, so a plain one
    // stands in.
    result.Decimal = decimal.size() == 1 ? decimal[0] : QChar(u'.');
    if (group.size() == 1) {
        result.Thousands = group[0];
    } else {
        // The substitute is chosen to differ from the decimal separator, as grouping is skipped
        // when the two are equal.
        result.Thousands = result.Decimal == u',' ? QChar(u'.') : QChar(u',');
    }
    return result;
}

QString WithSeparators(const QString& text, TSeparators from, TSeparators to) {
    QString result = text;
    // One pass that tests each character once, so swapping the two roles works: "1.234,5" can
    // become "1,234.5".
    for (QChar& c : result) {
        if (c == from.Decimal) {
            c = to.Decimal;
        } else if (c == from.Thousands) {
            c = to.Thousands;
        }
    }
    return result;
}

// All places are optional: 4 gives "0.####", so trailing zeros are not written.
QString EditPattern(int decimalPlaces) {
    QString pattern = QStringLiteral("0");
    if (decimalPlaces > 0) {
        pattern += u'.';
        pattern += QString(decimalPlaces, u'#');
    }
    return pattern;
}

QString DisplayPattern(int decimals, bool grouping) {
    // 0 decimals leaves a bare point at the end, which ReadPattern takes as no places.
    return (grouping ? QStringLiteral(",0.") : QStringLiteral("0.")) + QString(decimals, u'0');
}

Extended AsFieldHoldsIt(Extended value, TSeparators separators) {
    // Going through the text rounds exactly as the field does. NaN and infinity become letters,
    // which reading drops, so they come out as 0.
    const QString editText = FormatNumber(value, EditPattern(kFieldDecimals), separators);
    return ReadNumber(editText, separators, TTextOrigin::Field).value_or(Extended());
}

// Reads the whole text or nothing: spaces, sign, digits, decimal separator, digits, exponent,
// spaces. Thousands separators are not accepted, so they must be removed before.
std::optional<Extended> ParseNumber(const QString& text, TSeparators separators) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text[i] == kSpace) {
        ++i;
    }
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string digits;
    bool tookSomething = false;
    while (i < size && IsDigit(text[i])) {
        digits += static_cast<char>(text[i].unicode());
        tookSomething = true;
        ++i;
    }
    std::int64_t fractionDigits = 0;
    if (i < size && text[i] == separators.Decimal) {
        // The separator alone is enough, so "," and "5," are numbers while they are being typed.
        tookSomething = true;
        ++i;
        while (i < size && IsDigit(text[i])) {
            digits += static_cast<char>(text[i].unicode());
            ++fractionDigits;
            ++i;
        }
    }
    if (!tookSomething) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    // Digits after the mark may be missing; "1E" and "1E-" then have exponent 0.
    if (i < size && IsExponentMark(text[i])) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        while (i < size && IsDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), kExponentCap);
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    while (i < size && text[i] == kSpace) {
        ++i;
    }
    if (i != size) {
        return std::nullopt;
    }
    // The digits form one integer and the exponent makes up for the fraction: "12,5E3" is 125 with
    // exponent 3 - 1 = 2, so 12500.
    return DecimalToExtended(negative, digits, exponent - fractionDigits);
}

QString NormaliseForCheck(const QString& text, TSeparators separators) {
    return CompleteNormalised(NormaliseSeparators(text, separators));
}

// Drops whatever cannot belong to a plain number, so "3,32 EUR" reads as 3,32. Exponent marks go
// too.
QString NormaliseForRead(const QString& text, TSeparators separators) {
    QString kept;
    for (const QChar c : NormaliseSeparators(text, separators)) {
        if (IsDigit(c) || c == u'+' || c == u'-' || c == separators.Decimal ||
            c == separators.Thousands) {
            kept += c;
        }
    }
    return CompleteNormalised(kept);
}

std::optional<Extended> ReadNumber(const QString& text, TSeparators separators,
                                   TTextOrigin origin) {
    // Must come before the lenient reading, which would drop the E and read "1E20" as 120.
    if (origin == TTextOrigin::Field) {
        if (const auto large = LargeExponentValue(text, separators)) {
            return large;
        }
    }
    return ParseNumber(NormaliseForRead(text, separators), separators);
}

// Places the significant digits in a string of fixed length, rounds there, then trims it to the
// pattern.
QString FormatNumber(Extended value, const QString& pattern, TSeparators separators) {
    if (value.IsNaN()) {
        return QStringLiteral("NAN");
    }
    // Tested before the exponent form, whose limit infinity would also reach.
    if (value.IsInfinite()) {
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    if (value.Abs() >= kExponentFormFrom) {
        return ExponentForm(value, separators);
    }
    const TPattern format = ReadPattern(pattern);

    // 18 significant digits d0.d1...d17 x 10^exponent, correctly rounded (ties to even).
    const auto [significant, exponent] = ScientificDigits(value.Abs(), kShownSignificantDigits);
    const int digitCount = static_cast<int>(significant.size());

    // Fixed-point digits from the highest integer place down to the last kept decimal.
    const int integerPlaces = std::max(exponent + 1, 1);
    // Starts as zeros, so places the significant digits do not reach are already right. 1234.567
    // with 2 places has exponent 3 and needs 4 + 2 digits.
    std::string fixed(static_cast<std::size_t>(integerPlaces + format.Places), '0');
    for (int i = 0; i < digitCount; ++i) {
        const int power = exponent - i;
        // Powers fall with each step, so every later digit lies beyond the last kept place as
        // well.
        if (power < -format.Places) {
            break;
        }
        fixed[static_cast<std::size_t>(integerPlaces - 1 - power)] =
            significant[static_cast<std::size_t>(i)];
    }
    // The digit after the last kept decimal decides; working on the magnitude makes halves
    // go away from zero.
    const int next = exponent + format.Places + 1;
    // Below 0 the deciding digit is a zero before the first significant one, as for 0.0005 with 2
    // places; from digitCount on there is nothing left to round.
    if (next >= 0 && next < digitCount && significant[static_cast<std::size_t>(next)] >= '5') {
        IncrementDigits(fixed);
    }

    // Counted from the right, as rounding may have added a digit in front: 9.99 with 1 place goes
    // from "99" to "100" and splits into "10" and "0".
    const std::size_t fractionStart = fixed.size() - static_cast<std::size_t>(format.Places);
    std::string integer = fixed.substr(0, fractionStart);
    std::string fraction = fixed.substr(fractionStart);
    // Stops before the last digit, so an integer part of zeros keeps one.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const std::size_t lastNonZero = fraction.find_last_not_of('0');
    const std::size_t keep = lastNonZero == std::string::npos ? 0 : lastNonZero + 1;
    // Optional trailing zeros go, required ones stay: "50" is kept under ".00" and becomes "5"
    // under ".##".
    fraction.resize(std::max(keep, static_cast<std::size_t>(format.Required)));
    // Taken from the rounded digits, so -0.004 with 2 places is written without a minus.
    const bool zero = fixed.find_first_not_of('0') == std::string::npos;

    QString result;
    if (value < 0 && !zero) {
        result += u'-';
    }
    const QString integerText = QString::fromLatin1(integer);
    result += format.Grouping ? GroupDigits(integerText, separators.Thousands) : integerText;
    if (!fraction.empty()) {
        result += separators.Decimal;
        result += QString::fromLatin1(fraction);
    }
    return result;
}

// Rewrites the text in tidy form and returns where the caret belongs. An empty text and a lone "-"
// stay as they are, so typing can go on from them.
TRegrouped RegroupText(const QString& text, int selectionStart, bool grouping,
                       TSeparators separators, TTextOrigin origin) {
    QString result = text;
    const bool exponentForm =
        origin == TTextOrigin::Field && LargeExponentValue(text, separators).has_value();
    if (exponentForm) {
        // Kept with its exponent, but tidied as every other text: no spaces at the ends, no
        // grouping, the locale's decimal separator.
        result = NormaliseForCheck(text, separators).trimmed();
    } else if (!text.isEmpty() && text != u"-") {
        result = NormaliseForRead(text, separators);
    }
    if (grouping && !exponentForm && separators.Thousands != separators.Decimal) {
        // The sign is left out of the grouping, or "-123" would get a separator right after it.
        const qsizetype begin = result.startsWith(u'+') || result.startsWith(u'-') ? 1 : 0;
        qsizetype end = begin;
        while (end < result.size() && result[end] != separators.Decimal &&
               !IsExponentMark(result[end])) {
            ++end;
        }
        result.replace(begin, end - begin,
                       GroupDigits(result.mid(begin, end - begin), separators.Thousands));
    }
    // Keeps the caret's distance from the end: in "1234" position 4 becomes 5 in "1 234". The
    // clamp covers text that shrank by more than the caret's position.
    const qsizetype caret = selectionStart + result.size() - text.size();
    return {result, static_cast<int>(std::clamp<qsizetype>(caret, 0, result.size()))};
}

QChar TypedCharacter(QChar typed, TSeparators separators) {
    // Either key works as the decimal key, except the one that is the thousands separator, which
    // is passed through.
    if ((typed == u'.' || typed == u',') && typed != separators.Thousands) {
        return separators.Decimal;
    }
    return typed;
}

QString CandidateText(const QString& text, int selectionStart, int selectionLength,
                      const QString& typed) {
    // The text as it would be after the edit, with the selection replaced: typing "9" over "23" in
    // "1234" gives "194".
    return text.left(selectionStart) + typed + text.mid(selectionStart + selectionLength);
}

// Judges the text an edit would produce, so a keystroke can be refused beforehand. Empty text and
// "-" pass, as normalising completes them.
bool CandidateAccepted(const QString& candidate, int decimalPlaces, TSeparators separators) {
    const QString text = NormaliseForCheck(candidate, separators);
    const qsizetype point = text.indexOf(separators.Decimal);
    if (point >= 0) {
        qsizetype end = point + 1;
        while (end < text.size() && !IsExponentMark(text[end])) {
            ++end;
        }
        // The count runs up to and including an exponent mark.
        const qsizetype counted = (end < text.size() ? end + 1 : end) - (point + 1);
        // "1,25E3" counts 2, 5 and E, so it needs 3 places, while "5," passes even with 0.
        if (counted > decimalPlaces) {
            return false;
        }
    }
    for (const QChar c : text) {
        if (!IsDigit(c) && c != u'+' && c != u'-' && !IsExponentMark(c) &&
            c != separators.Decimal) {
            return false;
        }
    }
    // The loop looks at single characters only; their order is checked here, so "1-2" fails.
    return ParseNumber(text, separators).has_value();
}
