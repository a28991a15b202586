#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"

// The text rules of the amount fields as plain functions: parsing, the two normalisations,
// formatting with a pattern, regrouping and the keystroke check. Each takes the locale's
// separators as a value, so tests and fuzzers call them without a widget or a locale. Texts
// are UTF-16, as the fields hold them: a position in a text is one a field's caret takes.

struct TSeparators {
    char16_t Decimal;
    char16_t Thousands;
};

// The separators of a locale that writes decimalPoint and groupSeparator (one character
// each; a locale without one gets ".", and "," or "." for the thousands separator, whichever
// differs from the decimal one).
TSeparators SeparatorsOf(std::u16string_view decimalPoint, std::u16string_view groupSeparator);

// text, written with the separators from, with those of to instead: one character for one,
// so that every position in it stays.
std::u16string WithSeparators(std::u16string_view text, TSeparators from, TSeparators to);

// An amount field keeps at most this many decimals, however they came into it.
inline constexpr int kFieldDecimals = 8;

// "0", then "." and decimalPlaces optional places "#" when decimalPlaces is not 0.
std::u16string EditPattern(int decimalPlaces);

// How an amount is shown with decimals (2, 3 or 4) decimals: ",0.00", ",0.000", ",0.0000";
// without grouping "0.00"...
std::u16string DisplayPattern(int decimals, bool grouping = true);

// value as an amount field holds it: written as its edit text, kFieldDecimals decimals at most,
// and read back. 0 when nothing reads back (as an empty field holds 0).
Extended AsFieldHoldsIt(Extended value, TSeparators separators);

// A text as a number: spaces, an optional sign, digits with at most one decimal separator
// (at least a digit or the separator), an optional exponent "E"/"e" with an optional sign and
// digits (none means 0), spaces. Correctly rounded to extended, ties to even. nullopt when
// the text is anything else or the number is beyond the extended range.
std::optional<Extended> ParseNumber(std::u16string_view text, TSeparators separators);

// Normalisation for the keystroke check: spaces at both ends removed, thousands separators
// removed, "." and "," (when neither is a separator) turned into the decimal separator; an
// empty result becomes "0" and "-" becomes "-0".
std::u16string NormaliseForCheck(std::u16string_view text, TSeparators separators);

// As NormaliseForCheck, but before the last step every character other than a digit, a sign
// and the two separators is dropped (letters, the exponent "E" among them, line breaks...).
std::u16string NormaliseForRead(std::u16string_view text, TSeparators separators);

// Who wrote an edit text: the user (typing, pasting, deleting) or the field itself, rendering
// its value with FormatNumber.
enum class TTextOrigin { User, Field };

// The number an edit text holds (normalised for reading, then parsed); nullopt if none. The
// exponent form that FormatNumber writes from 10^18 on keeps its exponent when the field wrote
// it, so such values read back as written instead of as a run of their digits; in the user's
// text "E" and "e" are dropped like any other letter.
std::optional<Extended> ReadNumber(std::u16string_view text, TSeparators separators,
                                   TTextOrigin origin = TTextOrigin::User);

// value written with pattern ("0.########" or ",0.00"-like: "," asks for grouping, the "0"
// places after "." are always written, the "#" places only up to the last non-zero one).
// Rounded to 18 significant digits first, then at the last kept place with halves away from
// zero; no "-" on a result that reads as zero. From 10^18 on the pattern is ignored and the
// value is written with up to 15 significant digits in exponent form, e.g. "1,5E20".
std::u16string FormatNumber(Extended value, std::u16string_view pattern, TSeparators separators);

// A finite value in exponent form with up to 15 significant digits, no zeros at the end of
// them and no grouping: "1,5E20", "-2E-7". FormatNumber writes it from 10^18 on, the
// calculator outside its fixed range.
std::u16string ExponentForm(Extended value, TSeparators separators);

struct TRegrouped {
    std::u16string Text;
    int Caret = 0;
};

// The edit text after regrouping: normalised for reading (unless empty or "-"), and, with
// grouping, the thousands separator put between groups of three integer digits. The field's
// own exponent form (see ReadNumber) is kept. Caret is where the caret goes so that it keeps
// its place: selectionStart moved by the change in length, kept within the text.
TRegrouped RegroupText(std::u16string_view text, int selectionStart, bool grouping,
                       TSeparators separators, TTextOrigin origin = TTextOrigin::User);

// A typed "." or "," stands for the decimal separator, unless it is the thousands separator;
// the same holds for the two marks in any text that is normalised or read.
char16_t TypedCharacter(char16_t typed, TSeparators separators);

// text with its selection (or the caret, when selectionLength is 0) replaced by typed.
std::u16string CandidateText(std::u16string_view text, int selectionStart, int selectionLength,
                             std::u16string_view typed);

// Whether a keystroke that would make the text candidate is accepted: normalised for the
// check, at most decimalPlaces characters after the decimal separator (up to and including an
// exponent "E"), only digits, signs, "E", "e" and the decimal separator, and a number.
bool CandidateAccepted(std::u16string_view candidate, int decimalPlaces, TSeparators separators);
