#include "core/breakdown.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <limits>

#include "core/conversion.h"
#include "core/math_error.h"

namespace {

// rest / value truncated toward zero, which is exactly what truncating the extended quotient
// gives: the exact quotient of two integers below 2^63 in magnitude lies at least 1/value
// away from the next integer it does not reach, more than half an extended ulp of it, so
// rounding to extended never carries it over an integer. The face values of the two tables
// are divided by constants, a multiply and shifts instead of a slow division.
std::int64_t Quotient(std::int64_t rest, std::int64_t value) {
    switch (value) {
        // clang-format off
        case 50000000: return rest / 50000000;
        case 10000000: return rest / 10000000;
        case 5000000: return rest / 5000000;
        case 2000000: return rest / 2000000;
        case 1000000: return rest / 1000000;
        case 500000: return rest / 500000;
        case 200000: return rest / 200000;
        case 100000: return rest / 100000;
        case 50000: return rest / 50000;
        case 20000: return rest / 20000;
        case 10000: return rest / 10000;
        case 5000: return rest / 5000;
        case 2000: return rest / 2000;
        case 1000: return rest / 1000;
        case 500: return rest / 500;
        case 200: return rest / 200;
        case 100: return rest / 100;
        // clang-format on
        default:
            if (value == 0) {
                throw TMathError::DivisionByZero();
            }
            // -2^63 / -1 is the one quotient that does not fit; in extended it is 2^63.
            if (value == -1 && rest == std::numeric_limits<std::int64_t>::min()) {
                throw TMathError::InvalidOperation();
            }
            return rest / value;
    }
}

}  // namespace

Currency Breakdown(Extended amount, std::span<TDenomination> table) {
    std::int64_t rest = AmountToCurrency(amount).raw();

    // Counts go to a scratch array first so a failure leaves the table untouched.
    std::array<std::int32_t, 32> counts{};
    assert(table.size() <= counts.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::int64_t value = table[i].Value.raw();
        const std::int64_t count = Quotient(rest, value);
        // A count that does not fit 32 bits would show as a wrong number of pieces.
        if (count < std::numeric_limits<std::int32_t>::min() ||
            count > std::numeric_limits<std::int32_t>::max()) {
            throw TMathError::InvalidOperation();
        }
        counts[i] = static_cast<std::int32_t>(count);
        // |count x value| <= |rest|, so neither step overflows; both are exact, as the
        // extended product and difference of these integers are.
        rest -= count * value;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].Count = counts[i];
    }
    return Currency::fromRaw(rest);
}
