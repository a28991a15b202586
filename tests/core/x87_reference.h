#pragma once

// The x87 unit itself as a reference, where there is one: on x86 Linux long double is the
// 80-bit extended format and the C library reads and writes it exactly. (MinGW's long double
// is x87 too, but its library reads and writes it through double.) The one place in Varnel
// where long double may appear; nothing outside these tests uses it.

#include <cstdint>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__linux__)
#define VARNEL_X87_REFERENCE 1

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/currency.h"
#include "core/extended.h"
#include "core/scientific_digits.h"
#include "tests/core/cents_reference.h"
#include "tests/core/pieces_reference.h"

namespace x87 {

inline long double Native(Extended x) {
    long double value = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signAndExponent = x.SignAndExponent();
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

inline Extended FromNative(long double value) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return Extended::FromBits(signAndExponent, significand);
}

// Volatile, so that the compiler computes each step at run time, in the unit.
inline Extended Add(Extended a, Extended b) {
    volatile long double r = Native(a) + Native(b);
    return FromNative(r);
}
inline Extended Subtract(Extended a, Extended b) {
    volatile long double r = Native(a) - Native(b);
    return FromNative(r);
}
inline Extended Multiply(Extended a, Extended b) {
    volatile long double r = Native(a) * Native(b);
    return FromNative(r);
}
inline Extended Divide(Extended a, Extended b) {
    volatile long double r = Native(a) / Native(b);
    return FromNative(r);
}
inline Extended Sqrt(Extended a) {
    volatile long double r = std::sqrt(Native(a));
    return FromNative(r);
}
inline Extended Trunc(Extended a) {
    volatile long double r = std::trunc(Native(a));
    return FromNative(r);
}

// -1, 0, 1, or 2 for unordered.
inline int Compare(Extended a, Extended b) {
    const long double x = Native(a), y = Native(b);
    return x < y ? -1 : x > y ? 1 : x == y ? 0 : 2;
}

// fistp: the integer indefinite for NaN and what does not fit.
inline std::int64_t RoundToInt64(Extended a) {
    return std::llrint(Native(a));
}

inline std::int64_t TruncToInt64(Extended a) {
    const long double t = std::trunc(Native(a));
    // A cast of what does not fit is undefined in C++; fisttp would give the indefinite.
    if (!(t >= -0x1p63L && t < 0x1p63L)) {
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(t);
}

// glibc's strtold, exact for any number of digits; nullopt beyond the largest finite number.
inline std::optional<Extended> ReadDecimal(bool negative, const std::string& digits,
                                           std::int64_t exponent) {
    const std::string text = (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits) +
                             "e" + std::to_string(exponent);
    const long double value = std::strtold(text.c_str(), nullptr);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return FromNative(value);
}

// glibc's printf, exact and rounding ties to even.
inline TScientificDigits ScientificDigits(Extended magnitude, int count) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, std::fabs(Native(magnitude)));
    const std::string text = buffer;
    const std::size_t mark = text.find('e');
    TScientificDigits result;
    result.Digits = text.substr(0, 1) + (count > 1 ? text.substr(2, mark - 2) : "");
    result.Exponent = std::stoi(text.substr(mark + 1));
    if (Native(magnitude) == 0) {
        result.Exponent = 0;
    }
    return result;
}

// The core's operations as they were written for the x87 unit, step by step; nullopt where
// they throw.
inline std::optional<Extended> SkFromEur(Extended eur, Currency rate) {
    if (!eur.IsFinite()) {
        return std::nullopt;
    }
    volatile long double product = Native(eur) * static_cast<long double>(rate.Raw());
    volatile long double result = product / 10000.0L;
    if (std::isinf(product) || std::isinf(result)) {
        return std::nullopt;
    }
    return FromNative(result);
}

inline std::optional<Extended> EurFromSk(Extended sk, Currency rate) {
    if (!sk.IsFinite() || rate.Raw() == 0) {
        return std::nullopt;
    }
    volatile long double quotient = Native(sk) / static_cast<long double>(rate.Raw());
    volatile long double result = quotient * 10000.0L;
    if (std::isinf(result)) {
        return std::nullopt;
    }
    return FromNative(result);
}

inline std::optional<Currency> AmountToCurrency(Extended amount) {
    volatile long double product = Native(amount) * 10000.0L;
    if (!(product >= -0x1p63L && product < 0x1p63L - 0.5L)) {
        return std::nullopt;
    }
    return Currency::FromRaw(std::llrint(product));
}

inline Extended RoundToCents(Extended amount) {
    const long double x = Native(amount);
    if (!std::isfinite(x) || std::fabs(x) >= 1e16L) {
        return amount;
    }
    const TScientificDigits digits = x87::ScientificDigits(amount, 18);
    const std::int64_t cents = ReferenceCents(digits.Digits, digits.Exponent);
    volatile long double rounded = static_cast<long double>(cents) / 100.0L;
    return FromNative(x < 0 ? -rounded : rounded);
}

// Thrown: the error AddPieces throws; otherwise the sum, nullopt where it is refused.
struct TPiecesResult {
    bool Thrown = false;
    std::optional<Extended> Sum;
};

inline TPiecesResult AddPieces(Extended amount, Currency face, int pieces) {
    if (!x87::AmountToCurrency(amount)) {
        return {true, std::nullopt};
    }
    const long double x = Native(amount);
    const long double whole = std::trunc(x);
    std::int64_t units = static_cast<std::int64_t>(whole);
    volatile long double fraction = (x - whole) * 100'000'000.0L;
    const std::int64_t hundredMillionths = std::llrint(fraction);
    const auto added = ReferenceAddPieces(units, hundredMillionths, face.Raw(), pieces);
    if (!added) {
        return {false, std::nullopt};
    }
    units = added->Units;
    volatile long double part = static_cast<long double>(added->HundredMillionths) / 100'000'000.0L;
    volatile long double result = static_cast<long double>(units) + part;
    const Extended sum = FromNative(result);
    if (!x87::AmountToCurrency(sum)) {
        return {true, std::nullopt};
    }
    return {false, sum};
}

}  // namespace x87

#endif
