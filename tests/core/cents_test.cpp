#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "core/core.h"

namespace {

TEST(RoundToCents, HalvesGoAwayFromZero) {
    struct Row {
        const char* name;
        long double amount;
        long double cents;
    } rows[] = {
        {"eur_of_100_sk_up", 3.31939189L, 3.32L},
        {"eur_of_12345_sk_up", 409.77892851L, 409.78L},
        {"eur_of_1000_sk_down", 33.19391887L, 33.19L},
        {"half_cent_up", 0.005L, 0.01L},
        {"just_below_half_cent", 0.00499999L, 0.0L},
        {"eur_of_0.30_sk", 0.00995818L, 0.01L},
        {"whole_cents_stay", 12.34L, 12.34L},
        {"zero", 0.0L, 0.0L},
        {"minus_half_cent", -0.005L, -0.01L},
        {"minus_small", -0.00499999L, 0.0L},
        {"thirteen_digits", 1234567890123.995L, 1234567890124.0L},
        {"eight_decimal_half", 0.12500000L, 0.13L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RoundToCents(row.amount), row.cents);
    }
}

TEST(RoundToCents, OutOfRangeComesBackForTheBreakdownToReport) {
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(RoundToCents(1e30L), 1e30L);
    EXPECT_EQ(RoundToCents(-inf), -inf);
    EXPECT_TRUE(std::isnan(RoundToCents(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(RoundToCents, CoinsAddUpToTheRoundedAmount) {
    TEurTable table = FaceValueTables().Eur;
    // 100 Sk shows 3,32 EUR: the coins are 2 + 1 + 0,20 + 0,10 + 0,02.
    EXPECT_EQ(Breakdown(RoundToCents(3.31939189L), table).raw(), 0);
    std::int64_t sum = 0;
    for (const auto& d : table) {
        sum += d.Count * d.Value.raw();
    }
    EXPECT_EQ(sum, 33200);
    EXPECT_EQ(table[13].Count, 1);  // 0,02
    EXPECT_EQ(table[14].Count, 0);  // no 0,01
}

}  // namespace
