#pragma once

#include <string_view>

#include "core/extended.h"
#include "text/number_text.h"

// The one scanner of decimal numbers, under the reading rules of those who read them.
enum class TReadingRule {
    // An amount field's text, typed or pasted, after its normalisation (and the calculator's
    // own entry): spaces at both ends, "+" or "-", digits with at most one decimal separator
    // (a separator alone is 0), "E" or "e" with an optional sign and digits (none means 0).
    Field,
    // The command line's strict rule, so that a script gets an error rather than a guess: no
    // spaces around; "+", "-" or U+2212, but no sign inside parentheses; digits grouped as one
    // to three, then groups of exactly three after one and the same separator (the locale's
    // thousands separator or a space of any width); "." or "," for the decimal separator unless
    // it is the locale's thousands separator, "12,-" for whole units; at least one digit; an
    // exponent with digits.
    CommandLine,
};

enum class TScanResult { Number, NoNumber, OutOfRange };

struct TScanned {
    TScanResult Result = TScanResult::NoNumber;
    Extended Value = 0;  // correctly rounded, ties to even; set for a number only
};

// text read by rule under separators; parenthesized (the command line's accounting negative)
// makes the number negative.
TScanned ScanNumber(std::u16string_view text, TSeparators separators, TReadingRule rule,
                    bool parenthesized = false);
