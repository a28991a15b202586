#pragma once

// Pseudo-random inputs for the extended arithmetic's checks, the same on every platform: values
// across the whole range and where rounding is hard (subnormals, the ends of the range, exact
// ties, exponents 63 to 66 apart), decimal texts, and amounts as they are typed.

#include <cstdint>
#include <string>

#include "core/extended.h"
#include "tests/support/split_mix.h"

inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// Any finite extended number in a canonical encoding, either sign.
inline Extended AnyFinite(TSplitMix& random) {
    std::uint64_t significand = random.Next() | kTopBit;
    int exponent = 0;
    switch (random.Below(8)) {
        case 0:  // around 1
            exponent = 0x3FFF - 40 + static_cast<int>(random.Below(81));
            break;
        case 1:  // anywhere
            exponent = 1 + static_cast<int>(random.Below(0x7FFE));
            break;
        case 2:  // subnormal, down to the smallest
            exponent = 0;
            significand = (significand >> 1) >> random.Below(64);
            break;
        case 3:  // the smallest normal numbers
            exponent = 1 + static_cast<int>(random.Below(70));
            break;
        case 4:  // the largest
            exponent = 0x7FFE - static_cast<int>(random.Below(5));
            if (random.Below(4) == 0) {
                significand = ~std::uint64_t{0};
            }
            break;
        case 5:  // few significant bits: exact results and ties
            exponent = 0x3FFF - 10 + static_cast<int>(random.Below(21));
            significand &= ~std::uint64_t{0} << random.Below(64);
            break;
        case 6:  // integers and halves around the 64-bit range
            exponent = 0x3FFF + static_cast<int>(random.Below(66));
            break;
        default:  // below one, down to where rounding to an integer gives 0
            exponent = 0x3FFF - 70 + static_cast<int>(random.Below(70));
            break;
    }
    const auto sign = static_cast<std::uint16_t>(random.Below(2) << 15);
    return Extended::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

// Also zeros, infinities and NaNs, now and then.
inline Extended AnyValue(TSplitMix& random) {
    switch (random.Below(64)) {
        case 0:
            return Extended::FromBits(random.Below(2) ? 0x8000 : 0, 0);
        case 1:
            return Extended::Infinity(random.Below(2) != 0);
        case 2: {
            // Quiet and signalling NaNs with any payload. One draw a statement: the order in
            // which a call's arguments are evaluated differs between compilers and processors.
            const std::uint16_t signAndExponent = random.Below(2) ? 0xFFFF : 0x7FFF;
            return Extended::FromBits(signAndExponent, kTopBit | (random.Next() >> 1) | 1);
        }
        default:
            return AnyFinite(random);
    }
}

// A partner for a whose exponent lies 60 to 68 below a's (63 to 66 most often): where an
// addition's rounding and sticky bits come from beyond the significand.
inline Extended FarBelow(TSplitMix& random, Extended a) {
    const int distance = random.Below(2) ? 63 + static_cast<int>(random.Below(4))
                                         : 60 + static_cast<int>(random.Below(9));
    const int exponent = (a.SignAndExponent() & 0x7FFF) - distance;
    std::uint64_t significand = random.Next() | kTopBit;
    if (random.Below(3) == 0) {
        significand = kTopBit;  // a power of two: exact halves
    }
    const auto sign = static_cast<std::uint16_t>(random.Below(2) << 15);
    if (exponent <= 0) {
        return Extended::FromBits(sign, significand >> (1 - exponent > 63 ? 63 : 1 - exponent));
    }
    return Extended::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

inline std::string RandomDigits(TSplitMix& random, std::size_t count) {
    std::string digits(count, '0');
    for (char& digit : digits) {
        digit = static_cast<char>('0' + random.Below(10));
    }
    return digits;
}

struct TDecimalText {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;
};

// Decimal numbers across the range: short and long, and amounts as typed; one in eight near
// overflow or deep in the subnormals, whose exact reading takes a hundred times longer.
inline TDecimalText AnyDecimal(TSplitMix& random) {
    TDecimalText d;
    d.Negative = random.Below(2) != 0;
    const std::uint64_t kind = random.Below(32);
    if (kind < 10) {  // as typed: up to 13 integer digits and 8 decimals
        d.Digits = RandomDigits(random, static_cast<std::size_t>(1 + random.Below(21)));
        d.Exponent = -static_cast<std::int64_t>(random.Below(9));
    } else if (kind < 20) {  // up to 25 digits, moderate exponents
        d.Digits = RandomDigits(random, static_cast<std::size_t>(1 + random.Below(25)));
        d.Exponent = static_cast<std::int64_t>(random.Below(81)) - 50;
    } else if (kind < 28) {  // long texts
        d.Digits = RandomDigits(random, static_cast<std::size_t>(26 + random.Below(60)));
        d.Exponent = static_cast<std::int64_t>(random.Below(200)) - 120;
    } else if (kind < 30) {  // anywhere in the range
        d.Digits = RandomDigits(random, static_cast<std::size_t>(1 + random.Below(25)));
        d.Exponent = static_cast<std::int64_t>(random.Below(9900)) - 4960;
    } else if (kind == 30) {  // at the subnormal end and below it
        d.Digits = RandomDigits(random, static_cast<std::size_t>(1 + random.Below(25)));
        d.Exponent = -4951 - static_cast<std::int64_t>(random.Below(45));
    } else {  // at the overflow end
        d.Digits = RandomDigits(random, static_cast<std::size_t>(1 + random.Below(25)));
        d.Exponent = 4932 - static_cast<std::int64_t>(d.Digits.size()) -
                     static_cast<std::int64_t>(random.Below(3));
    }
    return d;
}

// Positive values to write as decimal digits: mostly from 2^-1100 to 2^1100 (about 10^-330 to
// 10^330); one in 256 anywhere, as writing the extreme ones exactly takes a thousand times
// longer.
inline Extended Writable(TSplitMix& random) {
    Extended x = AnyFinite(random).Abs();
    if (random.Below(256) != 0) {
        const int biased = x.SignAndExponent() & 0x7FFF;
        if (biased < 0x3FFF - 1100 || biased > 0x3FFF + 1100) {
            const auto exponent = static_cast<std::uint16_t>(0x3FFF - 1100 + random.Below(2201));
            x = Extended::FromBits(exponent, random.Next() | kTopBit);
        }
    }
    return x;
}

// An amount as typed with up to 13 integer digits and up to 8 decimals; often one ending in 5
// at the fifth decimal, which puts the product with 10 000 on (or a unit beside) a tie.
inline TDecimalText TypedAmount(TSplitMix& random) {
    TDecimalText d;
    d.Negative = random.Below(2) != 0;
    if (random.Below(2) == 0) {
        d.Digits = RandomDigits(random, static_cast<std::size_t>(random.Below(14)));
        d.Digits += RandomDigits(random, 4) + "5";
        d.Exponent = -5;
    } else {
        const auto decimals = static_cast<std::size_t>(random.Below(9));
        d.Digits = RandomDigits(random, static_cast<std::size_t>(1 + random.Below(13)) + decimals);
        d.Exponent = -static_cast<std::int64_t>(decimals);
    }
    return d;
}

// Any value for what rounds to cents: mostly writable ones of either sign, as the rounding
// writes 18 digits first; one in 64 of anything.
inline Extended AnyAmount(TSplitMix& random) {
    if (random.Below(64) == 0) {
        return AnyValue(random);
    }
    const Extended x = Writable(random);
    return random.Below(2) != 0 ? -x : x;
}
