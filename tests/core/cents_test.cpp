#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/core.h"

namespace {

long double Parse(const std::string& text) {
    long double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

TEST(RoundToCents, HalvesGoAwayFromZero) {
    struct Row {
        const char* name;
        const char* amount;
        const char* cents;
    } rows[] = {
        {"eur_of_100_sk_up", "3.31939189", "3.32"},
        {"eur_of_12345_sk_up", "409.77892851", "409.78"},
        {"eur_of_1000_sk_down", "33.19391887", "33.19"},
        {"half_cent_up", "0.005", "0.01"},
        {"just_below_half_cent", "0.00499999", "0"},
        {"eur_of_0.30_sk", "0.00995818", "0.01"},
        {"whole_cents_stay", "12.34", "12.34"},
        {"zero", "0", "0"},
        {"minus_half_cent", "-0.005", "-0.01"},
        {"minus_small", "-0.00499999", "0"},
        {"thirteen_digits", "1234567890123.995", "1234567890124"},
        {"eight_decimal_half", "0.12500000", "0.13"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RoundToCents(Parse(row.amount)), Parse(row.cents));
    }
}

TEST(RoundToCents, OutOfRangeComesBackForTheBreakdownToReport) {
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(RoundToCents(1e30L), 1e30L);
    EXPECT_EQ(RoundToCents(-inf), -inf);
    EXPECT_TRUE(std::isnan(RoundToCents(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(RoundToCents, CoinsAddUpToTheRoundedAmount) {
    std::array<TDenomination, 15> table{};
    const std::int64_t values[] = {5000000, 2000000, 1000000, 500000, 200000, 100000, 50000, 20000,
                                   10000,   5000,    2000,    1000,   500,    200,    100};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].Value = Currency::fromRaw(values[i]);
    }
    // 100 Sk shows 3,32 EUR: the coins are 2 + 1 + 0,20 + 0,10 + 0,02.
    EXPECT_EQ(Breakdown(RoundToCents(Parse("3.31939189")), table).raw(), 0);
    std::int64_t sum = 0;
    for (const auto& d : table) {
        sum += d.Count * d.Value.raw();
    }
    EXPECT_EQ(sum, 33200);
    EXPECT_EQ(table[13].Count, 1);  // 0,02
    EXPECT_EQ(table[14].Count, 0);  // no 0,01
}

}  // namespace
