#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

#include "text/composition.h"
#include "text/number_text.h"

// How the command line reads an amount, and how it shows a piece of the user's text in a
// message. Stricter than a paste into a field: a script gets an error, never a guess.

// No amount text is longer, in bytes of UTF-8: a longer line or argument is refused, and a
// line is never held whole.
inline constexpr std::size_t kLongestAmount = 256;

enum class TAmountKind {
    Amount,
    Empty,          // blank, or an empty cell ("")
    NotAnAmount,    // letters, signs out of place, no digit...
    OtherLocale,    // grouping that is no grouping here, e.g. "12 345,50" with a decimal point
    Ambiguous,      // "12.000" where neither "." nor "," is the locale's: 12 or 12 000
    OtherCurrency,  // "100 EUR" given to --sk
    OutOfRange,     // a number beyond the extended range
    TooLong,        // longer than kLongestAmount
};

struct TAmount {
    TAmountKind Kind = TAmountKind::Empty;
    Extended Value = 0;    // for Ambiguous: the reading with a decimal separator
    Extended Grouped = 0;  // for Ambiguous: the reading with a thousands separator
};

// Whether number (a sign, then digits and separators only) has one separator, which is
// neither separators.Decimal nor separators.Thousands, between one to three digits (not
// starting with 0) and exactly three: "12.000" under a locale with a decimal comma and a
// space for grouping. Such a number is a thousandfold apart in the two ways it is written,
// so a script is told rather than given a guess. A separator the locale uses keeps its
// meaning: "12.000" is 12 with a decimal point, 12 000 with a point for grouping.
bool IsAmbiguousNumber(QStringView number, TSeparators separators);

// text as a spreadsheet cell holds it: blanks around, then optionally double quotes around,
// then optionally parentheses around, for a negative amount as ledgers write it, then
// optionally the unit of from ("Sk" or its ISO code "SKK", or "EUR"; any case, with or without
// a space), which may also follow the parentheses. The number itself: an optional sign ("+",
// "-" or U+2212) unless in parentheses, digits, an optional decimal separator with digits or
// with "-" for whole units ("12,-"), an optional exponent ("e" or "E", an optional sign,
// digits). The decimal separator is the locale's, or "." or "," when that is not the locale's
// thousands separator. Digits before it may be grouped: one to three digits, then groups of
// exactly three, each after the same separator (the locale's thousands separator or a space
// of any width). A number IsAmbiguousNumber names is Ambiguous, with both readings.
TAmount ReadAmount(const QString& text, TSide from, TSeparators separators);

// text as a message may show it: control characters, bidi controls and other invisible
// characters written as \xHH or \uHHHH, the bytes of ShownBytes as \xHH, and cut after
// maxCharacters characters with "…".
QString Escaped(const QString& text, int maxCharacters = 40);

// Bytes that did not decode, as a text for Escaped: UTF-8 characters (with utf8) and ASCII as
// they are, every other byte b as the lone surrogate kEscapedByte + b, which no decoded text
// holds.
inline constexpr char16_t kEscapedByte = 0xDC00;
QString ShownBytes(std::string_view bytes, bool utf8);
