#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/core.h"

namespace {

TEST(Conversion, WorkedValues) {
    EXPECT_EQ(SkFromEur(1.0L, kSkPerEur), 30.126L);
    EXPECT_EQ(SkFromEur(10.0L, kSkPerEur), 301.26L);
    // Quotient first, then x 10 000: 30.126 comes back one unit below 1, which still shows
    // and breaks down as exactly 1 EUR.
    const long double eur = EurFromSk(30.126L, kSkPerEur);
    EXPECT_NEAR(static_cast<double>(eur), 1.0, 1e-18);
    EXPECT_EQ(AmountToCurrency(eur).raw(), 10000);
    EXPECT_EQ(EurFromSk(100.0L, kSkPerEur), (100.0L / 301260.0L) * 10000.0L);
}

TEST(Conversion, OrderOfOperationsIsExtended) {
    // Both steps round to extended; reference computed with volatile temporaries so the
    // compiler cannot fuse or reorder them.
    for (long double sk : {0.01L, 0.3L, 1.0L, 99.99L, 12345.678L, 1e12L, -42.5L}) {
        volatile long double q = sk / 301260.0L;
        volatile long double expected = q * 10000.0L;
        EXPECT_EQ(EurFromSk(sk, kSkPerEur), expected) << static_cast<double>(sk);
        volatile long double p = sk * 301260.0L;
        volatile long double back = p / 10000.0L;
        EXPECT_EQ(SkFromEur(sk, kSkPerEur), back) << static_cast<double>(sk);
    }
}

TEST(Conversion, Errors) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double huge = std::numeric_limits<long double>::max() / 2;
    struct Row {
        const char* name;
        long double (*fn)(long double, Currency);
        long double arg;
        const char* message;
    } rows[] = {
        {"SkFromEur_NaN", SkFromEur, nan, "Invalid floating point operation"},
        {"EurFromSk_NaN", EurFromSk, nan, "Invalid floating point operation"},
        {"SkFromEur_Inf", SkFromEur, -inf, "Invalid floating point operation"},
        {"SkFromEur_Overflow", SkFromEur, huge, "Floating point overflow"},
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
    EXPECT_THROW(EurFromSk(1.0L, Currency::fromRaw(0)), TMathError);
}

TEST(AmountToCurrency, RoundsTiesToEven) {
    struct Row {
        const char* name;
        long double amount;
        std::int64_t raw;
    } rows[] = {
        {"zero", 0.0L, 0},
        {"half_unit_to_even_zero", 0.00005L, 0},
        {"one_and_half_to_two", 0.00015L, 2},
        {"two_and_half_to_two", 0.00025L, 2},
        {"0.4999", 0.4999L, 4999},
        {"negative", -0.3L, -3000},
        {"rate", 30.126L, 301260},
        {"largest_raw", 0x1p63L / 10000.0L - 0.0001L, std::numeric_limits<std::int64_t>::max()},
        {"smallest_in_range", -0x1p63L / 10000.0L, std::numeric_limits<std::int64_t>::min()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AmountToCurrency(row.amount).raw(), row.raw);
    }
}

TEST(AmountToCurrency, OutOfRangeIsInvalidOperation) {
    const long double limit = 0x1p63L / 10000.0L;
    for (long double amount :
         {limit, -limit - 0.0001L, 1e15L, -1e300L, std::numeric_limits<long double>::quiet_NaN(),
          std::numeric_limits<long double>::infinity()}) {
        try {
            AmountToCurrency(amount);
            ADD_FAILURE() << static_cast<double>(amount);
        } catch (const TMathError& e) {
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

}  // namespace
