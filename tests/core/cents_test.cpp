/*
 * Checks that RoundToCents takes an amount to whole hundredths with halves going away from zero,
 * hands values beyond its range back instead of throwing, and gives sums that the EUR pieces of
 * Breakdown make up with nothing left over.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/core.h"
#include "tests/support/extended_text.h"

namespace {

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
        {"minus_small", "-0.00499999", "-0"},
        {"thirteen_digits", "1234567890123.995", "1234567890124"},
        {"eight_decimal_half", "0.12500000", "0.13"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The bits are compared because -0.00499999 must give -0, which a numeric comparison
        // cannot tell from 0.
        EXPECT_PRED2(SameBits, RoundToCents(Dec(row.amount)), Dec(row.cents));
    }
}

TEST(RoundToCents, OutOfRangeComesBackForTheBreakdownToReport) {
    EXPECT_PRED2(SameBits, RoundToCents(Dec("1e30")), Dec("1e30"));
    EXPECT_PRED2(SameBits, RoundToCents(Extended::Infinity(true)), Extended::Infinity(true));
    EXPECT_TRUE(RoundToCents(Extended::FromBits(0x7FFF, 0xC000000000000000)).IsNaN());
}

TEST(RoundToCents, CoinsAddUpToTheRoundedAmount) {
    // Unrounded, 3.31939189 would end on a 0.01 piece and leave 94 raw units; rounded it is 33200,
    // which ends on 0.02 and leaves none.
    TEurTable table = FaceValueTables().Eur;
    // 100 Sk shows 3,32 EUR: the coins are 2 + 1 + 0,20 + 0,10 + 0,02.
    EXPECT_EQ(Breakdown(RoundToCents(Dec("3.31939189")), table).Raw(), 0);
    std::int64_t sum = 0;
    for (const auto& d : table) {
        sum += d.Count * d.Value.Raw();
    }
    EXPECT_EQ(sum, 33200);
    EXPECT_EQ(table[13].Count, 1);  // 0,02
    EXPECT_EQ(table[14].Count, 0);  // no 0,01
}

}  // namespace
