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
