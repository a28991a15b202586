#include "core/breakdown.h"

#include <array>
#include <cassert>
#include <cstdint>

#include "core/conversion.h"
#include "core/math_error.h"

Currency Breakdown(long double amount, std::span<TDenomination> table) {
    std::int64_t rest = AmountToCurrency(amount).raw();

    // Counts go to a scratch array first so a failure leaves the table untouched.
    std::array<std::int32_t, 32> counts{};
    assert(table.size() <= counts.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const long double value = static_cast<long double>(table[i].Value.raw());
        if (value == 0.0L) {
            throw TMathError::DivisionByZero();
        }
        const long double ratio = static_cast<long double>(rest) / value;
        // A count that does not fit 32 bits would show as a wrong number of pieces.
        if (!(ratio > -0x1p31L - 1.0L && ratio < 0x1p31L)) {
            throw TMathError::InvalidOperation();
        }
        counts[i] = static_cast<std::int32_t>(ratio);  // truncates toward zero
        const long double taken = static_cast<long double>(counts[i]) * value;
        // rest and taken are integers below 2^64 in magnitude, so their extended difference
        // is exact and already the round-to-even result.
        rest = static_cast<std::int64_t>(static_cast<long double>(rest) - taken);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].Count = counts[i];
    }
    return Currency::fromRaw(rest);
}
