#include "core/decimal_to_extended.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Every midpoint between two neighbouring extended numbers has at most about 11 520
// significant decimal digits, so digits beyond this count can only tip the rounding as a
// whole: they are replaced by one sticky non-zero digit.
constexpr std::size_t kMaxDigits = 12000;

// Decimal exponents of the leading digit beyond which the result is certainly infinite or
// certainly rounds to zero (LDBL_MAX is about 1.19e4932, half the smallest subnormal about
// 1.82e-4951).
constexpr std::int64_t kOverflowExponent = 4932;
constexpr std::int64_t kZeroExponent = -4952;

// The smallest subnormal extended number is 2^-16445.
constexpr int kSubnormalShift = 16445;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t limit = std::int64_t{1} << 60;
    return std::clamp(a, -limit, limit) + std::clamp(b, -limit, limit);
}

// Unsigned big integers, little-endian 32-bit words, no leading zero words. Only what the
// subnormal rounding below needs.
using TBig = std::vector<std::uint32_t>;

void Trim(TBig& a) {
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
}

void MultiplyAdd(TBig& a, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& word : a) {
        const std::uint64_t product = std::uint64_t{word} * factor + carry;
        word = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        a.push_back(static_cast<std::uint32_t>(carry));
    }
    Trim(a);
}

TBig ShiftedLeft(const TBig& a, std::size_t bits) {
    if (a.empty()) {
        return a;
    }
    const std::size_t words = bits / 32;
    const unsigned rest = static_cast<unsigned>(bits % 32);
    TBig result(words, 0);
    result.reserve(words + a.size() + 1);
    std::uint32_t carry = 0;
    for (const std::uint32_t word : a) {
        result.push_back(rest == 0 ? word : (word << rest) | carry);
        carry = rest == 0 ? 0 : word >> (32 - rest);
    }
    if (carry != 0) {
        result.push_back(carry);
    }
    return result;
}

int Compare(const TBig& a, const TBig& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// a -= b, where a >= b.
void Subtract(TBig& a, const TBig& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t difference = std::int64_t{a[i]} - borrow - (i < b.size() ? b[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        a[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim(a);
}

TBig FromDigits(std::string_view digits) {
    TBig result;
    std::size_t i = 0;
    // Nine digits at a time keep the factor within 32 bits.
    while (i < digits.size()) {
        const std::size_t count = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        std::uint32_t factor = 1;
        for (std::size_t k = 0; k < count; ++k) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + k] - '0');
            factor *= 10;
        }
        MultiplyAdd(result, factor, chunk);
        i += count;
    }
    return result;
}

TBig PowerOfFive(std::int64_t exponent) {
    TBig result{1};
    constexpr std::uint32_t fiveToThe13 = 1220703125;
    for (; exponent >= 13; exponent -= 13) {
        MultiplyAdd(result, fiveToThe13, 0);
    }
    for (; exponent > 0; --exponent) {
        MultiplyAdd(result, 5, 0);
    }
    return result;
}

// digits x 10^exponent in the subnormal range, rounded exactly onto the grid of 2^-16445.
// The C library's conversion reports these as out of range and gives no value, so the
// multiple of the grid is found by exact integer division.
long double SubnormalFromDecimal(std::string_view digits, std::int64_t exponent) {
    // value x 2^16445 = digits x 2^(16445 + exponent) / 5^-exponent, with exponent < 0 here.
    TBig numerator = FromDigits(digits);
    TBig denominator = PowerOfFive(-exponent);
    const std::int64_t twos = kSubnormalShift + exponent;
    if (twos >= 0) {
        numerator = ShiftedLeft(numerator, static_cast<std::size_t>(twos));
    } else {
        denominator = ShiftedLeft(denominator, static_cast<std::size_t>(-twos));
    }
    // The quotient is at most 2^63 (the smallest normal number); 64 bits of long division.
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const TBig shifted = ShiftedLeft(denominator, static_cast<std::size_t>(bit));
        if (Compare(numerator, shifted) >= 0) {
            Subtract(numerator, shifted);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    const int half = Compare(ShiftedLeft(numerator, 1), denominator);
    if (half > 0 || (half == 0 && (quotient & 1) != 0)) {
        ++quotient;
    }
    return std::ldexp(static_cast<long double>(quotient), -kSubnormalShift);
}

}  // namespace

std::optional<long double> DecimalToExtended(bool negative, std::string_view digits,
                                             std::int64_t exponent) {
    const auto sign = [negative](long double magnitude) {
        return negative ? -magnitude : magnitude;
    };
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return sign(0.0L);
    }
    const std::size_t last = digits.find_last_not_of('0');
    exponent = SaturatingAdd(exponent, static_cast<std::int64_t>(digits.size() - 1 - last));
    std::string significant(digits.substr(first, last + 1 - first));

    const std::int64_t leading =
        SaturatingAdd(exponent, static_cast<std::int64_t>(significant.size()) - 1);
    if (leading > kOverflowExponent) {
        return std::nullopt;
    }
    if (leading < kZeroExponent) {
        return sign(0.0L);
    }
    if (significant.size() > kMaxDigits) {
        // The cut-off part is not all zeros (trailing zeros are gone): one sticky digit.
        exponent += static_cast<std::int64_t>(significant.size() - kMaxDigits - 1);
        significant.resize(kMaxDigits);
        significant.push_back('1');
    }

    std::string text = significant;
    text += 'e';
    text += std::to_string(exponent);
    long double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                              std::chars_format::scientific);
    if (error == std::errc()) {
        return sign(magnitude);
    }
    if (leading > 0) {
        return std::nullopt;
    }
    return sign(SubnormalFromDecimal(significant, exponent));
}
