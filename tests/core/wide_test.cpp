#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/wide.h"
#include "tests/support/split_mix.h"

namespace {

constexpr std::uint64_t kMax = ~std::uint64_t{0};

// The products and quotients by the 128-bit integers of the compiler where it has them, and
// otherwise from the definition: the portable forms must agree with either. The portable ones
// do the work where there is no unsigned __int128 (32-bit ARM, i386, MinGW i686).
TWide Reference(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    // Shift and add, one bit at a time.
    TWide sum;
    TWide addend{0, a};
    for (int bit = 0; bit < 64; ++bit) {
        if ((b >> bit & 1) != 0) {
            const std::uint64_t low = sum.Low + addend.Low;
            sum.High += addend.High + (low < sum.Low ? 1 : 0);
            sum.Low = low;
        }
        addend.High = addend.High << 1 | addend.Low >> 63;
        addend.Low <<= 1;
    }
    return sum;
#endif
}

// A quotient is right when quotient x divisor + remainder gives the numerator back and the
// remainder is below the divisor.
bool DividesBack(std::uint64_t high, std::uint64_t low, std::uint64_t divisor, TQuotient q) {
    const TWide product = Reference(q.Quotient, divisor);
    const std::uint64_t backLow = product.Low + q.Remainder;
    const std::uint64_t backHigh = product.High + (backLow < product.Low ? 1 : 0);
    return q.Remainder < divisor && backHigh == high && backLow == low;
}

std::vector<std::uint64_t> Edges() {
    return {0,
            1,
            2,
            3,
            0xFFFFFFFF,
            0x100000000,
            0x100000001,
            0x7FFFFFFFFFFFFFFF,
            0x8000000000000000,
            0x8000000000000001,
            0xFFFFFFFF00000000,
            0xFFFFFFFF00000001,
            kMax - 1,
            kMax};
}

TEST(Wide, MultiplyPortableAgrees) {
    for (const std::uint64_t a : Edges()) {
        for (const std::uint64_t b : Edges()) {
            EXPECT_EQ(MultiplyPortable(a, b), Reference(a, b)) << a << " x " << b;
            EXPECT_EQ(Multiply(a, b), Reference(a, b)) << a << " x " << b;
        }
    }
    TSplitMix random(1);
    for (int i = 0; i < 200'000; ++i) {
        // Random numbers of random lengths, so that the 32-bit halves are zero now and then.
        const std::uint64_t a = random.Next() >> random.Below(64);
        const std::uint64_t b = random.Next() >> random.Below(64);
        ASSERT_EQ(MultiplyPortable(a, b), Reference(a, b)) << a << " x " << b;
    }
}

TEST(Wide, DividePortableAgrees) {
    TSplitMix random(2);
    const auto check = [](std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
        const TQuotient portable = DividePortable(high, low, divisor);
        const TQuotient used = Divide(high, low, divisor);
        return DividesBack(high, low, divisor, portable) && portable.Quotient == used.Quotient &&
               portable.Remainder == used.Remainder;
    };
    for (const std::uint64_t divisor : Edges()) {
        for (const std::uint64_t low : Edges()) {
            for (const std::uint64_t high : Edges()) {
                if (divisor != 0 && high < divisor) {
                    EXPECT_TRUE(check(high, low, divisor))
                        << high << ":" << low << " / " << divisor;
                }
            }
        }
    }
    for (int i = 0; i < 200'000; ++i) {
        std::uint64_t divisor = random.Next() >> random.Below(64);
        divisor += divisor == 0 ? 1 : 0;
        // Numerators up to the largest the division takes, with the high part just below the
        // divisor now and then: where a digit's estimate needs correcting.
        const std::uint64_t high = random.Below(4) == 0
                                       ? divisor - 1 - random.Below(2 < divisor ? 2 : 1)
                                       : random.Next() % divisor;
        const std::uint64_t low = random.Below(8) == 0 ? kMax - random.Below(4) : random.Next();
        ASSERT_TRUE(check(high, low, divisor)) << high << ":" << low << " / " << divisor;
    }
}

}  // namespace
