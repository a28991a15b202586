#pragma once

#include <bit>
#include <cstdint>

// 128-bit unsigned helpers for the extended arithmetic. Where the compiler has no
// unsigned __int128 (32-bit ARM, i386, MinGW i686) the portable forms do the work; both are
// always compiled so that the tests can hold them against each other on any machine.
struct TWide {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    friend constexpr bool operator==(TWide, TWide) = default;
};

// a x b, exact, from 32-bit halves.
constexpr TWide MultiplyPortable(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFF) + (lowHigh & 0xFFFFFFFF);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFF)};
}

struct TQuotient {
    std::uint64_t Quotient = 0;
    std::uint64_t Remainder = 0;
};

// (high x 2^64 + low) / divisor where high < divisor, so the quotient fits 64 bits: long
// division in 32-bit digits after normalising the divisor (Knuth's algorithm D for two digits).
constexpr TQuotient DividePortable(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & 0xFFFFFFFF;
    const std::uint64_t numeratorHigh = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    const std::uint64_t numeratorLow = low << shift;
    const std::uint64_t digit1 = numeratorLow >> 32, digit0 = numeratorLow & 0xFFFFFFFF;

    // Each step estimates a 32-bit digit from the leading digits and corrects it at most twice.
    const auto step = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t estimate = top / divisorHigh;
        std::uint64_t rest = top - estimate * divisorHigh;
        while (estimate >= base || estimate * divisorLow > ((rest << 32) | next)) {
            --estimate;
            rest += divisorHigh;
            if (rest >= base) {
                break;
            }
        }
        return estimate;
    };
    const std::uint64_t quotient1 = step(numeratorHigh, digit1);
    const std::uint64_t partial = ((numeratorHigh << 32) | digit1) - quotient1 * divisor;
    const std::uint64_t quotient0 = step(partial, digit0);
    const std::uint64_t remainder = ((partial << 32) | digit0) - quotient0 * divisor;
    return {(quotient1 << 32) | quotient0, remainder >> shift};
}

constexpr TWide Multiply(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    return MultiplyPortable(a, b);
#endif
}

constexpr TQuotient Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 numerator = (static_cast<unsigned __int128>(high) << 64) | low;
    return {static_cast<std::uint64_t>(numerator / divisor),
            static_cast<std::uint64_t>(numerator % divisor)};
#else
    return DividePortable(high, low, divisor);
#endif
}
