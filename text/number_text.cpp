/*
 * Turns amounts into text and edit text back into amounts, keeping no state, so text must be read
 * with the separators it was written with. Text to be read is trimmed, loses its thousands
 * separators and has its decimal mark unified before ScanNumber parses it under the field rule.
 * The keystroke check leaves stray characters in so that it can refuse them, while reading drops
 * them. Values from 10^18 on are written with an exponent, and reading and regrouping honour that
 * exponent only when told that the field itself wrote the text.
 */
#include "text/number_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/scientific_digits.h"
#include "text/digits.h"
#include "text/number_scan.h"

namespace {

constexpr char16_t kSpace = u' ';

// From here on a value is written in exponent form.
constexpr Extended kExponentFormFrom = 1'000'000'000'000'000'000;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsExponentMark(char16_t c) {
    return c == u'E' || c == u'e';
}

// Takes off U+0020 only; tabs, line breaks and no-break spaces stay, unlike in TrimWhiteSpace.
std::u16string_view TrimSpaces(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == kSpace) {
        ++begin;
    }
    while (end > begin && text[end - 1] == kSpace) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::u16string_view TrimWhiteSpace(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsWhiteSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// The steps both normalisations begin with.
std::u16string NormaliseSeparators(std::u16string_view text, TSeparators separators) {
    const std::u16string_view trimmed = TrimSpaces(text);
    // When both separators are the same character, dropping it would lose the decimal point, so it
    // is kept and read as the decimal one.
    const bool dropThousands = separators.Thousands != separators.Decimal;
    std::u16string result;
    result.reserve(trimmed.size());
    for (char16_t c : trimmed) {
        if (dropThousands && c == separators.Thousands) {
            continue;
        }
        result += TypedCharacter(c, separators);
    }
    return result;
}

std::u16string CompleteNormalised(std::u16string text) {
    if (text.empty()) {
        return u"0";
    }
    // The scanner wants a digit or a decimal separator, so a lone "-" would not parse; as "-0" it
    // does, which lets a user begin a negative number with its sign.
    if (text == u"-") {
        return u"-0";
    }
    return text;
}

bool ContainsExponentMark(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), IsExponentMark);
}

// The value of a text in FormatNumber's exponent form (10^18 and more), if it is one.
std::optional<Extended> LargeExponentValue(std::u16string_view text, TSeparators separators) {
    if (!ContainsExponentMark(text)) {
        return std::nullopt;
    }
    // NormaliseForCheck keeps the "E" that NormaliseForRead would drop.
    const auto value = ParseNumber(NormaliseForCheck(text, separators), separators);
    // FormatNumber writes no exponent below 10^18, so a smaller value is not the field's own form:
    // "1E5" is refused here, and ReadNumber goes on to read it as 15.
    if (value && value->Abs() >= kExponentFormFrom) {
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::u16string ExponentForm(Extended value, TSeparators separators) {
    auto [digits, exponent] = ScientificDigits(value.Abs(), 15);
    // Zeros at the end carry nothing once the exponent is written: the digits of 1.5E20 shrink to
    // "15", and those of 2E-7 to "2", which then gets no decimal separator.
    digits.erase(digits.find_last_not_of('0') + 1);
    std::u16string result = value < 0 ? u"-" : u"";
    result += static_cast<char16_t>(digits[0]);
    if (digits.size() > 1) {
        result += separators.Decimal;
        result += Widened(digits.substr(1));
    }
    result += u'E';
    result += Widened(std::to_string(exponent));
    return result;
}

namespace {

struct TPattern {
    bool Grouping = false;
    int Places = 0;    // digit places after "."
    int Required = 0;  // of those, the ones always written (up to the last "0")
};

TPattern ReadPattern(std::u16string_view pattern) {
    TPattern result;
    result.Grouping = pattern.find(u',') != std::u16string_view::npos;
    const std::size_t point = pattern.find(u'.');
    if (point == std::u16string_view::npos) {
        return result;
    }
    for (std::size_t i = point + 1; i < pattern.size(); ++i) {
        if (pattern[i] == u'0' || pattern[i] == u'#') {
            ++result.Places;
            if (pattern[i] == u'0') {
                // The last "0" sets the count, so "#" places before it are required too: "0.00##"
                // gives 4 places with 2 required, "0.#0" gives 2 and 2.
                result.Required = result.Places;
            }
        }
    }
    return result;
}

}  // namespace

TSeparators SeparatorsOf(std::u16string_view decimalPoint, std::u16string_view groupSeparator) {
    TSeparators result{};
    result.Decimal = decimalPoint.size() == 1 ? decimalPoint[0] : u'.';
    if (groupSeparator.size() == 1) {
        result.Thousands = groupSeparator[0];
    } else {
        result.Thousands = result.Decimal == u',' ? u'.' : u',';
    }
    return result;
}

std::u16string WithSeparators(std::u16string_view text, TSeparators from, TSeparators to) {
    std::u16string result(text);
    for (char16_t& c : result) {
        // Each character is compared with the old separators once, so the two can be swapped in
        // one pass: "1.234,5" becomes "1,234.5" without a changed mark being changed back.
        if (c == from.Decimal) {
            c = to.Decimal;
        } else if (c == from.Thousands) {
            c = to.Thousands;
        }
    }
    return result;
}

std::u16string EditPattern(int decimalPlaces) {
    std::u16string pattern = u"0";
    if (decimalPlaces > 0) {
        pattern += u'.';
        pattern.append(static_cast<std::size_t>(decimalPlaces), u'#');
    }
    return pattern;
}

std::u16string DisplayPattern(int decimals, bool grouping) {
    std::u16string pattern = grouping ? u",0." : u"0.";
    // With 0 or fewer decimals the pattern ends in its point, which ReadPattern takes as no
    // places, so no decimal separator is written.
    pattern.append(static_cast<std::size_t>(std::max(decimals, 0)), u'0');
    return pattern;
}

Extended AsFieldHoldsIt(Extended value, TSeparators separators) {
    const std::u16string editText = FormatNumber(value, EditPattern(kFieldDecimals), separators);
    // The Field origin matters for large values: "1,5E20" read as the user's text would lose its
    // "E" and become 1.520. "NAN" and "INF" lose all their letters and read as 0.
    return ReadNumber(editText, separators, TTextOrigin::Field).value_or(Extended());
}

std::optional<Extended> ParseNumber(std::u16string_view text, TSeparators separators) {
    const TScanned scanned = ScanNumber(text, separators, TReadingRule::Field);
    if (scanned.Result != TScanResult::Number) {
        return std::nullopt;
    }
    return scanned.Value;
}

std::u16string NormaliseForCheck(std::u16string_view text, TSeparators separators) {
    return CompleteNormalised(NormaliseSeparators(text, separators));
}

std::u16string NormaliseForRead(std::u16string_view text, TSeparators separators) {
    std::u16string kept;
    for (const char16_t c : NormaliseSeparators(text, separators)) {
        if (IsDigit(c) || c == u'+' || c == u'-' || c == separators.Decimal ||
            c == separators.Thousands) {
            kept += c;
        }
    }
    // Completed only after the dropping, so text with nothing usable in it, such as "abc", still
    // reads as "0".
    return CompleteNormalised(std::move(kept));
}

std::optional<Extended> ReadNumber(std::u16string_view text, TSeparators separators,
                                   TTextOrigin origin) {
    if (origin == TTextOrigin::Field) {
        // This has to come before the general reading, which would drop the "E" and run the
        // exponent's digits into the others.
        if (const auto large = LargeExponentValue(text, separators)) {
            return large;
        }
    }
    return ParseNumber(NormaliseForRead(text, separators), separators);
}

std::u16string FormatNumber(Extended value, std::u16string_view pattern, TSeparators separators) {
    if (value.IsNaN()) {
        return u"NAN";
    }
    // Infinity also passes the 10^18 test below, so it must be caught before ExponentForm, which
    // takes finite values only.
    if (value.IsInfinite()) {
        return value < 0 ? u"-INF" : u"INF";
    }
    if (value.Abs() >= kExponentFormFrom) {
        return ExponentForm(value, separators);
    }
    const TPattern format = ReadPattern(pattern);

    const std::string fixed = RoundedFixedDigits(value.Abs(), format.Places);
    // The digits come without a point, the last Places of them being the fraction: 1234.5 with
    // ",0.00" is "123450", split into "1234" and "50".
    const std::size_t fractionStart = fixed.size() - static_cast<std::size_t>(format.Places);
    std::string integer = fixed.substr(0, fractionStart);
    std::string fraction = fixed.substr(fractionStart);
    // Leading zeros go, but the last integer digit stays even when it is 0, so that 0.5 is not
    // written without a digit before the separator.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const std::size_t lastNonZero = fraction.find_last_not_of('0');
    const std::size_t keep = lastNonZero == std::string::npos ? 0 : lastNonZero + 1;
    // The longer of the two lengths wins: for 1.5, "0.########" keeps "5" and ",0.00" keeps "50".
    fraction.resize(std::max(keep, static_cast<std::size_t>(format.Required)));
    // Judged on the rounded digits, not on value: -0.001 with two places rounds to zero and gets
    // no "-".
    const bool zero = fixed.find_first_not_of('0') == std::string::npos;

    std::u16string result;
    if (value < 0 && !zero) {
        result += u'-';
    }
    const std::u16string integerText = Widened(integer);
    result += format.Grouping ? GroupDigits(integerText, separators.Thousands) : integerText;
    if (!fraction.empty()) {
        result += separators.Decimal;
        result += Widened(fraction);
    }
    return result;
}

TRegrouped RegroupText(std::u16string_view text, int selectionStart, bool grouping,
                       TSeparators separators, TTextOrigin origin) {
    std::u16string result(text);
    const bool exponentForm =
        origin == TTextOrigin::Field && LargeExponentValue(text, separators).has_value();
    if (exponentForm) {
        // Kept with its exponent, but tidied as every other text: no spaces at the ends, no
        // grouping, the locale's decimal separator.
        result = TrimWhiteSpace(NormaliseForCheck(text, separators));
    } else if (!text.empty() && text != u"-") {
        // Empty text and a lone "-" do not come here, as they would turn into "0" and "-0" under
        // the user's hands.
        result = NormaliseForRead(text, separators);
    }
    if (grouping && !exponentForm && separators.Thousands != separators.Decimal) {
        // Grouping starts after a sign, which GroupDigits would count as a digit, and ends at the
        // decimal separator, so the decimals are never grouped.
        const std::size_t begin = !result.empty() && (result[0] == u'+' || result[0] == u'-');
        std::size_t end = begin;
        while (end < result.size() && result[end] != separators.Decimal &&
               !IsExponentMark(result[end])) {
            ++end;
        }
        result.replace(begin, end - begin,
                       GroupDigits(std::u16string_view(result).substr(begin, end - begin),
                                   separators.Thousands));
    }
    // This keeps the caret's distance from the end of the text: at 4 in "1234" it moves to 5 in
    // "1,234". Spaces dropped behind the caret can push the sum below 0, hence the clamp.
    const std::ptrdiff_t caret = selectionStart + static_cast<std::ptrdiff_t>(result.size()) -
                                 static_cast<std::ptrdiff_t>(text.size());
    return {result, static_cast<int>(std::clamp<std::ptrdiff_t>(
                        caret, 0, static_cast<std::ptrdiff_t>(result.size())))};
}

char16_t TypedCharacter(char16_t typed, TSeparators separators) {
    // With "," for decimals and a space for thousands, "." becomes ","; with "." for thousands it
    // stays as typed.
    if ((typed == u'.' || typed == u',') && typed != separators.Thousands) {
        return separators.Decimal;
    }
    return typed;
}

std::u16string CandidateText(std::u16string_view text, int selectionStart, int selectionLength,
                             std::u16string_view typed) {
    // Positions beyond the text are cut to it, as a field keeps its caret within its text.
    const std::size_t start =
        std::min(static_cast<std::size_t>(std::max(selectionStart, 0)), text.size());
    // A negative length becomes 0 before the cast, which would otherwise wrap it to a huge number
    // and put end before start.
    const std::size_t end =
        std::min(start + static_cast<std::size_t>(std::max(selectionLength, 0)), text.size());
    std::u16string result(text.substr(0, start));
    result += typed;
    result += text.substr(end);
    return result;
}

bool CandidateAccepted(std::u16string_view candidate, int decimalPlaces, TSeparators separators) {
    const std::u16string text = NormaliseForCheck(candidate, separators);
    const std::size_t point = text.find(separators.Decimal);
    if (point != std::u16string::npos) {
        std::size_t end = point + 1;
        while (end < text.size() && !IsExponentMark(text[end])) {
            ++end;
        }
        // The count runs up to and including an exponent mark.
        const std::size_t counted = (end < text.size() ? end + 1 : end) - (point + 1);
        // With 2 places, "1,25" and "1,2E5" pass, but "1,25E" counts 3 and is refused. With 0
        // places a bare "1," still passes.
        if (counted > static_cast<std::size_t>(decimalPlaces)) {
            return false;
        }
    }
    for (const char16_t c : text) {
        if (!IsDigit(c) && c != u'+' && c != u'-' && !IsExponentMark(c) &&
            c != separators.Decimal) {
            return false;
        }
    }
    // The loop above checks characters only; their order is settled here. "1-2" and a second
    // decimal separator fail, while "1E" passes with exponent 0, so that the user can go on typing
    // the exponent.
    return ParseNumber(text, separators).has_value();
}
