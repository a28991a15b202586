#include "core/scientific_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

#include "core/big_unsigned.h"
#include "core/wide.h"

bool IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

namespace {

// Below 2^64 with at most 124 fraction bits (every amount a field holds): the whole part's digits,
// then the fraction's, one 128-bit multiplication by ten each, until wanted + 1 significant
// digits are there; the leading digit's power of ten goes to exponent, whether anything non-zero
// is left to sticky. Much faster than the exact big integer.
std::string FixedPointDigits(std::uint64_t significand, int fractionBits, std::size_t wanted,
                             int& exponent, bool& sticky) {
    std::string digits;
    std::uint64_t whole = fractionBits >= 64 ? 0 : significand >> fractionBits;
    TWide fraction{0, fractionBits >= 64 ? significand
                                         : significand & ((std::uint64_t{1} << fractionBits) - 1)};
    if (whole != 0) {
        char buffer[24];
        digits.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, whole).ptr);
    }
    exponent = static_cast<int>(digits.size()) - 1;
    while (digits.size() < wanted + 1 && (fraction.High | fraction.Low) != 0) {
        const TWide low = Multiply(fraction.Low, 10);
        const std::uint64_t high = fraction.High * 10 + low.High;  // below 2^64: fraction < 2^124
        // The digit is what rose above the binary point; the rest stays the fraction.
        std::uint64_t digit = 0;
        if (fractionBits >= 64) {
            const int above = fractionBits - 64;
            digit = high >> above;
            fraction = {above == 0 ? 0 : high & ((std::uint64_t{1} << above) - 1), low.Low};
        } else {
            digit = (high << (64 - fractionBits)) | (low.Low >> fractionBits);
            fraction = {0, low.Low & ((std::uint64_t{1} << fractionBits) - 1)};
        }
        if (digits.empty() && digit == 0) {
            --exponent;  // a leading zero of a magnitude below 1
            continue;
        }
        digits.push_back(static_cast<char>('0' + digit));
    }
    sticky = (fraction.High | fraction.Low) != 0;
    return digits;
}

}  // namespace

TScientificDigits ScientificDigits(Extended magnitude, int count) {
    TScientificDigits result;
    const auto wanted = static_cast<std::size_t>(count);
    if (magnitude.IsZero() || !magnitude.IsFinite()) {
        result.Digits.assign(wanted, '0');
        return result;
    }
    // The exact value significand x 2^binary as an integer times a power of ten: a negative
    // power of two is a power of five over the same power of ten.
    const int binary = magnitude.LowestBitExponent();
    std::string digits;
    bool sticky = false;
    if (binary <= 0 && binary >= -124) {
        digits =
            FixedPointDigits(magnitude.Significand(), -binary, wanted, result.Exponent, sticky);
    } else {
        TBigUnsigned exact(magnitude.Significand());
        int decimal = 0;
        if (binary >= 0) {
            exact.ShiftLeft(static_cast<std::size_t>(binary));
        } else {
            exact.MultiplyByPowerOfFive(-binary);
            decimal = binary;
        }
        digits = exact.ToDigits();
        result.Exponent = static_cast<int>(digits.size()) - 1 + decimal;
    }
    if (digits.size() <= wanted) {
        digits.resize(wanted, '0');
        result.Digits = std::move(digits);
        return result;
    }
    // Round at the last kept digit: above a half up, below down, an exact half to even.
    const char next = digits[wanted];
    const bool beyondHalf =
        sticky || digits.find_first_not_of('0', wanted + 1) != std::string::npos;
    const bool odd = ((digits[wanted - 1] - '0') & 1) != 0;
    digits.resize(wanted);
    if (next > '5' || (next == '5' && (beyondHalf || odd))) {
        if (IncrementDigits(digits)) {
            digits.pop_back();
            ++result.Exponent;
        }
    }
    result.Digits = std::move(digits);
    return result;
}

std::string RoundedFixedDigits(Extended magnitude, int places) {
    const auto [significant, exponent] = ScientificDigits(magnitude, kShownSignificantDigits);
    const int digitCount = static_cast<int>(significant.size());
    // Fixed-point digits from the highest integer place down to the last kept decimal.
    const int integerPlaces = std::max(exponent + 1, 1);
    std::string fixed(static_cast<std::size_t>(integerPlaces + places), '0');
    for (int i = 0; i < digitCount; ++i) {
        const int power = exponent - i;
        if (power < -places) {
            break;
        }
        fixed[static_cast<std::size_t>(integerPlaces - 1 - power)] =
            significant[static_cast<std::size_t>(i)];
    }
    // The digit after the last kept decimal decides.
    const int next = exponent + places + 1;
    if (next >= 0 && next < digitCount && significant[static_cast<std::size_t>(next)] >= '5') {
        IncrementDigits(fixed);
    }
    return fixed;
}
