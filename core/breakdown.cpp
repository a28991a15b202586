#include "core/breakdown.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <limits>

#include "core/conversion.h"
#include "core/math_error.h"

namespace {

// Every face value of both tables, each once, ascending: the divisors Quotient knows as
// constants.
constexpr std::size_t kFaceCount = [] {
    std::size_t count = kSkFaceValues.size();
    for (std::int64_t value : kEurFaceValues) {
        count +=
            std::find(kSkFaceValues.begin(), kSkFaceValues.end(), value) == kSkFaceValues.end();
    }
    return count;
}();
constexpr auto kFaces = [] {
    std::array<std::int64_t, kFaceCount> faces{};
    auto end = std::copy(kSkFaceValues.begin(), kSkFaceValues.end(), faces.begin());
    for (std::int64_t value : kEurFaceValues) {
        if (std::find(faces.begin(), end, value) == end) {
            *end++ = value;
        }
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}();

// Divides rest by the face value equal to value, if there is one among kFaces[Low, High): a
// binary search unrolled at compile time, as a switch over the face values would be, that ends
// in a division by a constant, a multiply and shifts instead of a slow division.
template <std::size_t Low, std::size_t High>
bool DivideByFace(std::int64_t rest, std::int64_t value, std::int64_t& quotient) {
    if constexpr (High - Low == 1) {
        if (value != kFaces[Low]) {
            return false;
        }
        quotient = rest / kFaces[Low];
        return true;
    } else {
        constexpr std::size_t middle = (Low + High) / 2;
        return value < kFaces[middle] ? DivideByFace<Low, middle>(rest, value, quotient)
                                      : DivideByFace<middle, High>(rest, value, quotient);
    }
}

constexpr std::int64_t kLargestCount = std::numeric_limits<std::int32_t>::max();

// rest / value truncated toward zero, which is exactly what truncating the extended quotient
// gives: the exact quotient of two integers below 2^63 in magnitude lies at least 1/value
// away from the next integer it does not reach, more than half an extended ulp of it, so
// rounding to extended never carries it over an integer.
std::int64_t Quotient(std::int64_t rest, std::int64_t value) {
    std::int64_t quotient = 0;
    if (DivideByFace<0, kFaceCount>(rest, value, quotient)) {
        return quotient;
    }
    if (value == 0) {
        throw TMathError::DivisionByZero();
    }
    // -2^63 / -1 is the one quotient that does not fit; in extended it is 2^63.
    if (value == -1 && rest == std::numeric_limits<std::int64_t>::min()) {
        throw TMathError::InvalidOperation();
    }
    return rest / value;
}

}  // namespace

Currency Breakdown(Extended amount, std::span<TDenomination> table) {
    std::int64_t rest = AmountToCurrency(amount).Raw();

    // Counts go to a scratch array first so a failure leaves the table untouched.
    std::array<std::int32_t, 32> counts{};
    assert(table.size() <= counts.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::int64_t value = table[i].Value.Raw();
        const std::int64_t count = Quotient(rest, value);
        // A count that does not fit 32 bits would show as a wrong number of pieces. Negative
        // amounts mirror positive ones, so -2^31 is refused as 2^31 is: every count's
        // magnitude, which is what the pieces are written with, fits 32 bits as well.
        if (count < -kLargestCount || count > kLargestCount) {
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
    return Currency::FromRaw(rest);
}
