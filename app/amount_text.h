#pragma once

#include <QString>
#include <cstddef>

#include "text/composition.h"
#include "text/number_text.h"

// How the command line reads an amount, and how it shows a piece of the user's text in a
// message. Stricter than a paste into a field: a script gets an error, never a guess.

// No amount text is longer: a line of more bytes is refused unread.
inline constexpr std::size_t kLongestAmount = 256;

enum class TAmountKind {
    Amount,
    Empty,          // blank, or an empty cell ("")
    NotAnAmount,    // letters, signs out of place, no digit...
    OtherLocale,    // grouping that is no grouping here, e.g. "12 345,50" with a decimal point
    OtherCurrency,  // "100 EUR" given to --sk
    OutOfRange,     // a number beyond the extended range
    TooLong,        // longer than kLongestAmount
};

struct TAmount {
    TAmountKind Kind = TAmountKind::Empty;
    Extended Value = 0;
};

// text as a spreadsheet cell holds it: blanks around, then optionally double quotes around,
// then optionally the unit of from ("Sk" or "EUR", any case, with or without a space). The
// number itself: an optional sign, digits, an optional decimal separator with digits, an
// optional exponent ("e" or "E", an optional sign, digits). The decimal separator is the
// locale's, or "." or "," when that is not the locale's thousands separator. Digits before
// it may be grouped: one to three digits, then groups of exactly three, each after the same
// separator (the locale's thousands separator or a space of any width).
TAmount ReadAmount(const QString& text, TSide from, TSeparators separators);

// text as a message may show it: control characters, bidi controls and other invisible
// characters written as \xHH or \uHHHH, and cut after maxCharacters characters with "…".
QString Escaped(const QString& text, int maxCharacters = 40);
