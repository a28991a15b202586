/*
 * Checks how Breakdown splits an amount greedily into the pieces of a face value table, writing
 * the counts into the table and returning what is left as a Currency. Fixed rows give known
 * splits, an integer recomputation covers a long run of amounts, and further tests push the count
 * to its 32-bit limit, the amount out of the Currency range and a face value to zero. Because
 * Breakdown changes the table it is given, the tests start from fresh tables or compare with
 * counts copied beforehand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/core.h"
#include "tests/support/extended_text.h"

namespace {

// Copies the counts in table order, so that a whole breakdown compares at once and the copy
// outlives the next Breakdown on the same table.
template <std::size_t N>
std::vector<std::int32_t> Counts(const std::array<TDenomination, N>& table) {
    std::vector<std::int32_t> counts;
    for (const auto& d : table) {
        counts.push_back(d.Count);
    }
    return counts;
}

TEST(Breakdown, WorkedBreakdowns) {
    const Extended eurOf100Sk = Dec("3.31939189");  // the EUR field keeps 8 decimals
    const Extended eurOf1000Sk = Dec("33.19391887");
    // 0.00995818 is 99.5818 raw units of 1/10 000 and rounds to 100 before the split, so its row
    // expects one 0.01 piece and nothing left.
    const Extended eurOf030Sk = Dec("0.00995818");
    struct Row {
        const char* name;
        bool sk;
        Extended amount;
        std::vector<std::int32_t> counts;
        std::int64_t remainder;  // -1: anything below 0.01 EUR
    } rows[] = {
        {"zero_sk", true, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"100_sk", true, 100, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"rate_sk", true, Dec("30.126"), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 1260},
        {"12345_sk", true, 12345, {2, 2, 0, 1, 1, 0, 2, 0, 1, 0, 0, 0}, 0},
        {"2.5_sk", true, Dec("2.5"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, 0},
        {"0.4999_sk", true, Dec("0.4999"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4999},
        {"minus_100_sk", true, -100, {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"minus_0.3_sk", true, Dec("-0.3"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -3000},
        {"half_raw_unit", true, Dec("0.00005"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"one_and_half_raw_units", true, Dec("0.00015"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
        {"zero_eur", false, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"eur_of_100_sk", false, eurOf100Sk, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1}, -1},
        {"eur_of_1000_sk", false, eurOf1000Sk, {0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 1, 2, 0}, -1},
        {"12.34_eur", false, Dec("12.34"), {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 2, 0}, 0},
        {"eur_of_0.30_sk", false, eurOf030Sk, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto sk = FaceValueTables().Sk;
        auto eur = FaceValueTables().Eur;
        const Currency remainder = row.sk ? Breakdown(row.amount, sk) : Breakdown(row.amount, eur);
        EXPECT_EQ(row.sk ? Counts(sk) : Counts(eur), row.counts);
        // The EUR of 100 Sk become 33194 raw units; 2 + 1 + 0.20 + 0.10 + 0.01 take 33100 of them
        // and 94 remain, less than the smallest piece.
        if (row.remainder == -1) {
            EXPECT_GE(remainder.Raw(), 0);
            EXPECT_LT(remainder.Raw(), 100);
        } else {
            EXPECT_EQ(remainder.Raw(), row.remainder);
        }
    }
}

TEST(Breakdown, MatchesIntegerGreedyForEveryCent) {
    auto sk = FaceValueTables().Sk;
    auto eur = FaceValueTables().Eur;
    // 7 shares no factor with 100, so the cent part still runs through every value from 0 to 99 on
    // the way to 20 000.
    for (std::int64_t cents = 0; cents <= 2'000'000; cents += 7) {
        const Extended amount = Extended(cents) / 100;
        for (int side = 0; side < 2; ++side) {
            std::span<TDenomination> table =
                side == 0 ? std::span<TDenomination>(sk) : std::span<TDenomination>(eur);
            const Currency remainder = Breakdown(amount, table);
            std::int64_t rest = cents * 100;
            std::int64_t sum = remainder.Raw();
            for (const TDenomination& d : table) {
                // The greedy step in raw units. For cents 707 the EUR side starts at 70700: one 5
                // leaves 20700, one 2 leaves 700, then 0.05 and 0.02 bring it to 0.
                const std::int64_t expected = rest / d.Value.Raw();
                ASSERT_EQ(d.Count, expected) << "cents " << cents;
                rest -= expected * d.Value.Raw();
                sum += d.Count * d.Value.Raw();
            }
            ASSERT_EQ(remainder.Raw(), rest) << "cents " << cents;
            ASSERT_EQ(sum, cents * 100) << "cents " << cents;
        }
    }
}

TEST(Breakdown, FailureKeepsPreviousCounts) {
    const Extended twoTo31 = std::int64_t{1} << 31;
    auto sk = FaceValueTables().Sk;
    Breakdown(12345, sk);
    // 12345 gives several nonzero counts, so a failing call that cleared the table or filled part
    // of it would show against this copy.
    const auto before = Counts(sk);
    // Outside the Currency range, and a count beyond 32 bits (2^31 x 5 000 Sk).
    for (const Extended amount : {Dec("1e15"), twoTo31 * 5000, -twoTo31 * 5000 - 5000}) {
        try {
            Breakdown(amount, sk);
            ADD_FAILURE() << Describe(amount);
        } catch (const TMathError& e) {
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
        EXPECT_EQ(Counts(sk), before);
    }
    // Just inside: the largest count that fits.
    Breakdown(twoTo31 * 5000 - 5000, sk);
    EXPECT_EQ(sk[0].Count, 2147483647);
}

// Negative amounts mirror positive ones up to the largest count at both ends: -2^31 notes
// would be a count whose magnitude, the number of pieces written, does not fit 32 bits.
TEST(Breakdown, CountsAtBothEndsOfTheRange) {
    // 0 can stand for a refusal because no row expects a largest count of 0.
    constexpr std::int32_t kRefused = 0;
    const struct {
        const char* name;
        bool sk;
        const char* amount;    // as decimal text
        std::int32_t largest;  // the count of the largest piece; kRefused: the breakdown fails
    } rows[] = {
        {"sk_largest_count", true, "10737418235000.0", 2147483647},
        {"sk_largest_count_negative", true, "-10737418235000.0", -2147483647},
        {"sk_largest_count_with_smaller_pieces", true, "10737418239999.5", 2147483647},
        {"sk_largest_count_with_smaller_pieces_negative", true, "-10737418239999.5", -2147483647},
        {"sk_count_2_pow_31", true, "10737418240000.0", kRefused},
        {"sk_count_minus_2_pow_31", true, "-10737418240000.0", kRefused},
        {"sk_count_minus_2_pow_31_with_smaller_pieces", true, "-10737418244999.5", kRefused},
        {"eur_largest_count_negative", false, "-1073741823500.0", -2147483647},
        {"eur_count_minus_2_pow_31", false, "-1073741824000.0", kRefused},
        {"eur_count_2_pow_31", false, "1073741824000.0", kRefused},
    };
    // 2147483647 x 5000 is 10737418235000. Another 4999.5 still goes into smaller pieces, while
    // 5000 more would need 2^31 notes and is refused.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto sk = FaceValueTables().Sk;
        auto eur = FaceValueTables().Eur;
        // Wrapped so that the call happens inside EXPECT_THROW for the refused rows; the counts
        // land in sk or eur through the reference capture.
        const auto run = [&] {
            return row.sk ? Breakdown(Dec(row.amount), sk) : Breakdown(Dec(row.amount), eur);
        };
        if (row.largest == kRefused) {
            EXPECT_THROW(run(), TMathError);
            continue;
        }
        const Currency remainder = run();
        EXPECT_EQ(row.sk ? sk[0].Count : eur[0].Count, row.largest);
        // The pieces add up to the amount, whose own rounding is exact here.
        std::int64_t sum = remainder.Raw();
        for (const TDenomination& d :
             row.sk ? std::span<TDenomination>(sk) : std::span<TDenomination>(eur)) {
            sum += d.Count * d.Value.Raw();
        }
        EXPECT_EQ(sum, TruncToInt64(Dec(row.amount) * 10000));
    }
}

TEST(Breakdown, ZeroValueIsDivisionByZero) {
    // The empty braces zero the single entry, so its face value is 0 and the split has to end in a
    // TMathError.
    std::array<TDenomination, 1> table{};
    EXPECT_THROW(Breakdown(1, table), TMathError);
}

}  // namespace
