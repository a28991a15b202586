#include "core/decimal_to_extended.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/big_unsigned.h"
#include "core/extended_parts.h"
#include "core/wide.h"

namespace {

// Every midpoint between two neighbouring extended numbers has at most about 11 520
// significant decimal digits, so digits beyond this count can only tip the rounding as a
// whole: they are replaced by one sticky non-zero digit.
constexpr std::size_t kMaxDigits = 12000;

// Decimal exponents of the leading digit beyond which the result is certainly infinite or
// certainly rounds to zero (the largest extended number is about 1.19e4932, half the smallest
// subnormal about 1.82e-4951).
constexpr std::int64_t kOverflowExponent = 4932;
constexpr std::int64_t kZeroExponent = -4952;

// 5^27 is the largest power of five below 2^63.
constexpr std::int64_t kFastExponent = 27;
constexpr std::size_t kFastDigits = 19;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t limit = std::int64_t{1} << 60;
    return std::clamp(a, -limit, limit) + std::clamp(b, -limit, limit);
}

std::uint64_t PowerOfFive(std::int64_t exponent) {
    std::uint64_t result = 1;
    for (; exponent > 0; --exponent) {
        result *= 5;
    }
    return result;
}

// What a typed amount almost always is: up to 19 digits and a small power of ten, done with
// one 128-bit product or two 128-by-64 divisions.
Extended FromSmall(bool negative, std::uint64_t digits, std::int64_t exponent) {
    if (exponent >= 0) {
        const TWide product = Multiply(digits, PowerOfFive(exponent));
        return RoundToExtended(negative, product.High, product.Low, static_cast<int>(exponent),
                               false);
    }
    // digits / (5^k x 2^k): the digits moved up to the top of 64 bits are at least 2^63, more
    // than 5^k, so the first quotient is not zero.
    const std::uint64_t five = PowerOfFive(-exponent);
    const int shift = std::countl_zero(digits);
    const std::uint64_t numerator = digits << shift;
    const std::uint64_t first = numerator / five;
    const TQuotient second = Divide(numerator % five, 0, five);
    return RoundToExtended(negative, first, second.Quotient,
                           static_cast<int>(exponent) - shift - 64, second.Remainder != 0);
}

// Any other: the exact quotient of two big integers, 67 bits of it and whether more follow.
Extended FromLarge(bool negative, std::string_view digits, std::int64_t exponent) {
    TBigUnsigned numerator = TBigUnsigned::FromDigits(digits);
    TBigUnsigned denominator(1);
    if (exponent >= 0) {
        numerator.MultiplyByPowerOfTen(exponent);
    } else {
        denominator.MultiplyByPowerOfTen(-exponent);
    }
    // Both to the same bit length: their quotient lies in (1/2, 2).
    const auto numeratorBits = static_cast<std::int64_t>(numerator.BitLength());
    const auto denominatorBits = static_cast<std::int64_t>(denominator.BitLength());
    const std::int64_t scale = numeratorBits - denominatorBits;
    if (scale > 0) {
        denominator.ShiftLeft(static_cast<std::size_t>(scale));
    } else {
        numerator.ShiftLeft(static_cast<std::size_t>(-scale));
    }
    std::uint64_t high = 0, low = 0;
    for (int bit = 0; bit < 67; ++bit) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        if (Compare(numerator, denominator) >= 0) {
            numerator.Subtract(denominator);
            low |= 1;
        }
        numerator.ShiftLeft(1);
    }
    // (high:low) has 66 or 67 bits and stands for quotient x 2^66.
    return RoundToExtended(negative, high, low, static_cast<int>(scale - 66), !numerator.IsZero());
}

}  // namespace

std::optional<Extended> DecimalToExtended(bool negative, std::string_view digits,
                                          std::int64_t exponent) {
    const Extended zero = negative ? -Extended() : Extended();
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return zero;
    }
    const std::size_t last = digits.find_last_not_of('0');
    exponent = SaturatingAdd(exponent, static_cast<std::int64_t>(digits.size() - 1 - last));
    std::string_view significant = digits.substr(first, last + 1 - first);

    const std::int64_t leading =
        SaturatingAdd(exponent, static_cast<std::int64_t>(significant.size()) - 1);
    if (leading > kOverflowExponent) {
        return std::nullopt;
    }
    if (leading < kZeroExponent) {
        return zero;
    }
    Extended result;
    if (significant.size() <= kFastDigits && exponent >= -kFastExponent &&
        exponent <= kFastExponent) {
        std::uint64_t value = 0;
        for (const char c : significant) {
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        result = FromSmall(negative, value, exponent);
    } else if (significant.size() > kMaxDigits) {
        // The cut-off part is not all zeros (trailing zeros are gone): one sticky digit.
        std::string cut(significant.substr(0, kMaxDigits));
        cut.push_back('1');
        result =
            FromLarge(negative, cut,
                      exponent + static_cast<std::int64_t>(significant.size() - kMaxDigits - 1));
    } else {
        result = FromLarge(negative, significant, exponent);
    }
    if (result.IsInfinite()) {
        return std::nullopt;
    }
    return result;
}
