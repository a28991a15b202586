/*
 * Pins EurFromSk, SkFromEur and AmountToCurrency to exact results. The first two convert with the
 * raw rate in two steps, each rounded to extended, so their results are compared bit by bit;
 * AmountToCurrency turns an amount into a whole number of 1/10 000 units. Invalid input, overflow
 * and a zero rate have to surface as TMathError, not as a returned NaN or infinity.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/core.h"
#include "tests/support/extended_text.h"

namespace {

// 2^63 / 10 000, the first amount beyond the Currency range.
constexpr Extended kCurrencyLimit = Extended::FromBits(0x4030, 0xD1B71758E219652C);

TEST(Conversion, WorkedValues) {
    EXPECT_PRED2(SameBits, SkFromEur(1, kSkPerEur), Dec("30.126"));
    EXPECT_PRED2(SameBits, SkFromEur(10, kSkPerEur), Dec("301.26"));
    // Quotient first, then x 10 000: 30.126 comes back one unit below 1, which still shows
    // and breaks down as exactly 1 EUR.
    const Extended eur = EurFromSk(Dec("30.126"), kSkPerEur);
    // These bits are 1 - 2^-64. Times 10 000 and rounded to an integer that is 10000 again, so the
    // lost bit does not reach the Currency.
    EXPECT_PRED2(SameBits, eur, Extended::FromBits(0x3FFE, 0xFFFFFFFFFFFFFFFF));
    EXPECT_EQ(AmountToCurrency(eur).Raw(), 10000);
    EXPECT_PRED2(SameBits, EurFromSk(100, kSkPerEur),
                 Extended::FromBits(0x4000, 0xD470EAABC11E108E));
}

TEST(Conversion, OrderOfOperationsIsExtended) {
    // Both steps round to extended: eur = (sk / 301 260) x 10 000 and sk = (eur x 301 260) /
    // 10 000. Where the other order, or one multiplication by 30.126, gives another last bit,
    // the row says so.
    const struct {
        const char* amount;
        Extended eur;  // EurFromSk(amount)
        Extended sk;   // SkFromEur(amount)
    } rows[] = {
        {"0.01", Extended::FromBits(0x3FF3, 0xAE081FADE0F7738D),
         Extended::FromBits(0x3FFD, 0x9A3EC02F2F9873FF)},
        {"0.3", Extended::FromBits(0x3FF8, 0xA3279DB302E7FC54),
         Extended::FromBits(0x4002, 0x909AD42C3C9EECC0)},
        {"1", Extended::FromBits(0x3FFA, 0x87F658BFD7C15246),
         Extended::FromBits(0x4003, 0xF1020C49BA5E353F)},
        // x 30.126 would give ...CD5.
        {"99.99", Extended::FromBits(0x4000, 0xD46B7A6AC3AF08D2),
         Extended::FromBits(0x400A, 0xBC44C7A398201CD6)},
        // x 30.126 would give ...D86.
        {"12345.678", Extended::FromBits(0x4007, 0xCCE69563793181DC),
         Extended::FromBits(0x4011, 0xB59ABCA7589EFD87)},
        // x 10 000 first would give ...16A.
        {"1e12", Extended::FromBits(0x4021, 0xF750603341FE2169),
         Extended::FromBits(0x402B, 0xDB320C3A60000000)},
        {"-42.5", Extended::FromBits(0xBFFF, 0xB4932DDECA8CC145),
         Extended::FromBits(0xC009, 0xA00B5C28F5C28F5C)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.amount);
        // The two columns are not inverses of each other: both start from the same amount, so the
        // row for 1 holds 1 / 30.126 and 30.126.
        EXPECT_PRED2(SameBits, EurFromSk(Dec(row.amount), kSkPerEur), row.eur);
        EXPECT_PRED2(SameBits, SkFromEur(Dec(row.amount), kSkPerEur), row.sk);
    }
}

TEST(Conversion, Errors) {
    const Extended nan = Extended::FromBits(0x7FFF, 0xC000000000000000);
    // One exponent below the largest finite number with all significand bits set, so that
    // multiplying by the raw rate 301 260 overflows.
    const Extended halfOfLargest = Extended::FromBits(0x7FFD, 0xFFFFFFFFFFFFFFFF);
    struct Row {
        const char* name;
        Extended (*fn)(Extended, Currency);
        Extended arg;
        const char* message;
    } rows[] = {
        {"SkFromEur_NaN", SkFromEur, nan, "Invalid floating point operation"},
        {"EurFromSk_NaN", EurFromSk, nan, "Invalid floating point operation"},
        {"SkFromEur_Inf", SkFromEur, Extended::Infinity(true), "Invalid floating point operation"},
        {"SkFromEur_Overflow", SkFromEur, halfOfLargest, "Floating point overflow"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.fn(row.arg, kSkPerEur);
            ADD_FAILURE() << "no error";
        } catch (const TMathError& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
    // With a zero rate the first step, the quotient, is already a division by zero. Only the type
    // of the error is checked here.
    EXPECT_THROW(EurFromSk(1, Currency::FromRaw(0)), TMathError);
}

// 0.00015 and 0.00025 are 1.5 and 2.5 units and both come to 2; rounding halves away from zero
// would make the second one 3.
TEST(AmountToCurrency, RoundsTiesToEven) {
    struct Row {
        const char* name;
        Extended amount;
        std::int64_t raw;
    } rows[] = {
        {"zero", 0, 0},
        {"half_unit_to_even_zero", Dec("0.00005"), 0},
        {"one_and_half_to_two", Dec("0.00015"), 2},
        {"two_and_half_to_two", Dec("0.00025"), 2},
        {"0.4999", Dec("0.4999"), 4999},
        {"negative", Dec("-0.3"), -3000},
        {"rate", Dec("30.126"), 301260},
        // 2^63 / 10 000 - 0.0001 in extended, two units below the limit.
        {"largest_raw", Extended::FromBits(0x4030, 0xD1B71758E219652A),
         std::numeric_limits<std::int64_t>::max()},
        {"smallest_in_range", -kCurrencyLimit, std::numeric_limits<std::int64_t>::min()},
    };
    // The range is that of a signed 64-bit integer and so is lopsided: -kCurrencyLimit is -2^63
    // and fits, while kCurrencyLimit itself is one unit past the largest value and belongs to the
    // errors.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AmountToCurrency(row.amount).Raw(), row.raw);
    }
}

TEST(AmountToCurrency, OutOfRangeIsInvalidOperation) {
    // -2^63 / 10 000 - 0.0001 in extended.
    const Extended belowRange = Extended::FromBits(0xC030, 0xD1B71758E219652E);
    // Finite amounts just past either end, amounts far outside, NaN and infinity must all fail
    // with the same message.
    for (const Extended amount :
         {kCurrencyLimit, belowRange, Dec("1e15"), Dec("-1e300"),
          Extended::FromBits(0x7FFF, 0xC000000000000000), Extended::Infinity()}) {
        try {
            AmountToCurrency(amount);
            ADD_FAILURE() << Describe(amount);
        } catch (const TMathError& e) {
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

}  // namespace
