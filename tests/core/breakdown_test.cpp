#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/core.h"

namespace {

template <std::size_t N>
std::vector<std::int32_t> Counts(const std::array<TDenomination, N>& table) {
    std::vector<std::int32_t> counts;
    for (const auto& d : table) {
        counts.push_back(d.Count);
    }
    return counts;
}

TEST(Breakdown, WorkedBreakdowns) {
    const long double eurOf100Sk = 3.31939189L;  // the EUR field keeps 8 decimals
    const long double eurOf1000Sk = 33.19391887L;
    const long double eurOf030Sk = 0.00995818L;
    struct Row {
        const char* name;
        bool sk;
        long double amount;
        std::vector<std::int32_t> counts;
        std::int64_t remainder;  // -1: anything below 0.01 EUR
    } rows[] = {
        {"zero_sk", true, 0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"100_sk", true, 100.0L, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"rate_sk", true, 30.126L, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 1260},
        {"12345_sk", true, 12345.0L, {2, 2, 0, 1, 1, 0, 2, 0, 1, 0, 0, 0}, 0},
        {"2.5_sk", true, 2.5L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, 0},
        {"0.4999_sk", true, 0.4999L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4999},
        {"minus_100_sk", true, -100.0L, {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"minus_0.3_sk", true, -0.3L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -3000},
        {"half_raw_unit", true, 0.00005L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"one_and_half_raw_units", true, 0.00015L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
        {"zero_eur", false, 0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"eur_of_100_sk", false, eurOf100Sk, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1}, -1},
        {"eur_of_1000_sk", false, eurOf1000Sk, {0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 1, 2, 0}, -1},
        {"12.34_eur", false, 12.34L, {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 2, 0}, 0},
        {"eur_of_0.30_sk", false, eurOf030Sk, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto sk = FaceValueTables().Sk;
        auto eur = FaceValueTables().Eur;
        const Currency remainder = row.sk ? Breakdown(row.amount, sk) : Breakdown(row.amount, eur);
        EXPECT_EQ(row.sk ? Counts(sk) : Counts(eur), row.counts);
        if (row.remainder == -1) {
            EXPECT_GE(remainder.raw(), 0);
            EXPECT_LT(remainder.raw(), 100);
        } else {
            EXPECT_EQ(remainder.raw(), row.remainder);
        }
    }
}

TEST(Breakdown, MatchesIntegerGreedyForEveryCent) {
    auto sk = FaceValueTables().Sk;
    auto eur = FaceValueTables().Eur;
    for (std::int64_t cents = 0; cents <= 2'000'000; cents += 7) {
        const long double amount = static_cast<long double>(cents) / 100.0L;
        for (int side = 0; side < 2; ++side) {
            std::span<TDenomination> table =
                side == 0 ? std::span<TDenomination>(sk) : std::span<TDenomination>(eur);
            const Currency remainder = Breakdown(amount, table);
            std::int64_t rest = cents * 100;
            std::int64_t sum = remainder.raw();
            for (const TDenomination& d : table) {
                const std::int64_t expected = rest / d.Value.raw();
                ASSERT_EQ(d.Count, expected) << "cents " << cents;
                rest -= expected * d.Value.raw();
                sum += d.Count * d.Value.raw();
            }
            ASSERT_EQ(remainder.raw(), rest) << "cents " << cents;
            ASSERT_EQ(sum, cents * 100) << "cents " << cents;
        }
    }
}

TEST(Breakdown, FailureKeepsPreviousCounts) {
    auto sk = FaceValueTables().Sk;
    Breakdown(12345.0L, sk);
    const auto before = Counts(sk);
    // Outside the Currency range, and a count beyond 32 bits (2^31 x 5 000 Sk).
    for (long double amount : {1e15L, 0x1p31L * 5000.0L, -0x1p31L * 5000.0L - 5000.0L}) {
        try {
            Breakdown(amount, sk);
            ADD_FAILURE() << static_cast<double>(amount);
        } catch (const TMathError& e) {
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
        EXPECT_EQ(Counts(sk), before);
    }
    // Just inside: the largest count that fits.
    Breakdown(0x1p31L * 5000.0L - 5000.0L, sk);
    EXPECT_EQ(sk[0].Count, 2147483647);
}

// Negative amounts mirror positive ones up to the largest count at both ends: -2^31 notes
// would be a count whose magnitude, the number of pieces written, does not fit 32 bits.
TEST(Breakdown, CountsAtBothEndsOfTheRange) {
    constexpr std::int32_t kRefused = 0;
    const struct {
        const char* name;
        bool sk;
        long double amount;
        std::int32_t largest;  // the count of the largest piece; kRefused: the breakdown fails
    } rows[] = {
        {"sk_largest_count", true, 10737418235000.0L, 2147483647},
        {"sk_largest_count_negative", true, -10737418235000.0L, -2147483647},
        {"sk_largest_count_with_smaller_pieces", true, 10737418239999.5L, 2147483647},
        {"sk_largest_count_with_smaller_pieces_negative", true, -10737418239999.5L, -2147483647},
        {"sk_count_2_pow_31", true, 10737418240000.0L, kRefused},
        {"sk_count_minus_2_pow_31", true, -10737418240000.0L, kRefused},
        {"sk_count_minus_2_pow_31_with_smaller_pieces", true, -10737418244999.5L, kRefused},
        {"eur_largest_count_negative", false, -1073741823500.0L, -2147483647},
        {"eur_count_minus_2_pow_31", false, -1073741824000.0L, kRefused},
        {"eur_count_2_pow_31", false, 1073741824000.0L, kRefused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto sk = FaceValueTables().Sk;
        auto eur = FaceValueTables().Eur;
        const auto run = [&] {
            return row.sk ? Breakdown(row.amount, sk) : Breakdown(row.amount, eur);
        };
        if (row.largest == kRefused) {
            EXPECT_THROW(run(), TMathError);
            continue;
        }
        const Currency remainder = run();
        EXPECT_EQ(row.sk ? sk[0].Count : eur[0].Count, row.largest);
        // The pieces add up to the amount, whose own rounding is exact here.
        std::int64_t sum = remainder.raw();
        for (const TDenomination& d :
             row.sk ? std::span<TDenomination>(sk) : std::span<TDenomination>(eur)) {
            sum += d.Count * d.Value.raw();
        }
        EXPECT_EQ(sum, static_cast<std::int64_t>(row.amount * 10000.0L));
    }
}

TEST(Breakdown, ZeroValueIsDivisionByZero) {
    std::array<TDenomination, 1> table{};
    EXPECT_THROW(Breakdown(1.0L, table), TMathError);
}

}  // namespace
