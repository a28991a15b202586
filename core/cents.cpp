#include "core/cents.h"

#include <cstdint>

#include "core/scientific_digits.h"

namespace {

// Beyond this no amount has a breakdown, and the cents would not fit 64 bits.
constexpr Extended kRoundedBelow = 10'000'000'000'000'000;

}  // namespace

Extended RoundToCents(Extended amount) {
    if (!amount.IsFinite() || amount.Abs() >= kRoundedBelow) {
        return amount;
    }
    const auto [digits, exponent] = ScientificDigits(amount.Abs(), kShownSignificantDigits);

    // Whole cents from the digits down to the hundredths; the thousandths decide.
    std::int64_t cents = 0;
    int nextDigit = 0;
    int place = exponent;  // the power of ten of the digit being read
    for (const char c : digits) {
        const int digit = c - '0';
        if (place >= -2) {
            cents = cents * 10 + digit;
        } else if (place == -3) {
            nextDigit = digit;
            break;
        }
        --place;
    }
    // Places between the last digit read and the hundredths are zeros.
    for (; place >= -2; --place) {
        cents *= 10;
    }
    if (nextDigit >= 5) {
        ++cents;
    }
    const Extended rounded = Extended(cents) / 100;
    return amount < 0 ? -rounded : rounded;
}
