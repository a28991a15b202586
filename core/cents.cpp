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
    // Whole cents: at most 19 digits below 10^16, which 64 bits hold.
    std::int64_t cents = 0;
    for (const char digit : RoundedFixedDigits(amount.Abs(), 2)) {
        cents = cents * 10 + (digit - '0');
    }
    const Extended rounded = Extended(cents) / 100;
    return amount < 0 ? -rounded : rounded;
}
