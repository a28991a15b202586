#pragma once

// Whole cents from an amount's 18 significant digits, for the references of the cents:
// integer decimal arithmetic on the digits as one number, no walk over them.

#include <cstdint>
#include <string_view>

// digits: the 18 significant digits of a magnitude below 10^16, correctly rounded, whose first
// stands at 10^exponent. The hundredths they make, rounded half up at the thousandths.
inline std::int64_t ReferenceCents(std::string_view digits, int exponent) {
    std::uint64_t significand = 0;
    for (const char c : digits) {
        significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // significand x 10^(exponent - 17) hundred-fold is significand / 10^(15 - exponent).
    const int dropped = 15 - exponent;
    if (dropped <= 0) {
        std::int64_t cents = static_cast<std::int64_t>(significand);
        for (int i = 0; i < -dropped; ++i) {
            cents *= 10;
        }
        return cents;
    }
    if (dropped > 19) {
        return 0;
    }
    std::uint64_t divisor = 1;
    for (int i = 0; i < dropped; ++i) {
        divisor *= 10;
    }
    const std::uint64_t whole = significand / divisor;
    const std::uint64_t rest = significand % divisor;
    // Half up: the rest is at least half of the divisor (the divisor is even).
    return static_cast<std::int64_t>(whole + (rest >= divisor / 2 ? 1 : 0));
}
