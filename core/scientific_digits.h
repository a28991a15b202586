#pragma once

#include <string>

#include "core/extended.h"

// How many significant digits an amount is rounded to before it is shown or paid: the digits an
// extended number always holds. The fields' display and the cents of a paid amount share it, so
// an amount shown with two decimals and its coins agree.
inline constexpr int kShownSignificantDigits = 18;

// A magnitude as count significant decimal digits d0 d1 ... and the power of ten of d0,
// correctly rounded from its exact binary value (ties to even): 1234.5 with 3 digits is
// {"123", 3}. Trailing zeros are kept; 0 gives count zeros and exponent 0. The sign is ignored;
// magnitude must be finite.
struct TScientificDigits {
    std::string Digits;
    int Exponent = 0;
};
TScientificDigits ScientificDigits(Extended magnitude, int count);

// Adds one unit in the last place of a string of decimal digits; true when it carried out into
// a new leading digit ("999" becomes "1000").
bool IncrementDigits(std::string& digits);

// A finite magnitude rounded to places decimals as amounts are shown and paid: first to
// kShownSignificantDigits significant digits (ties to even), then at the last kept decimal,
// up when the next digit is 5 or more (away from zero, the sign being set aside). The digits
// from the highest integer place (at least one, "0" below 1) down to the last decimal, with
// no point: 0.125 with 2 places is "013".
std::string RoundedFixedDigits(Extended magnitude, int places);
