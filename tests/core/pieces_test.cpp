#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/core.h"

namespace {

// In eighth decimals, the finest step an amount field keeps.
long long Eighths(long double amount) {
    return std::llrint(amount * 100'000'000.0L);
}

constexpr Currency kNote500Sk = Currency::fromRaw(5'000'000);
constexpr Currency kNote5000Sk = Currency::fromRaw(50'000'000);
constexpr Currency kCoin50Sk = Currency::fromRaw(5'000);
constexpr Currency kCent = Currency::fromRaw(100);
constexpr Currency kCoin20Cent = Currency::fromRaw(2'000);

TEST(AddPieces, AddsAndTakesAwayToTheEighthDecimal) {
    const struct {
        const char* name;
        long double amount;
        Currency face;
        int pieces;
        std::optional<long double> expected;  // nullopt: refused
    } rows[] = {
        {"note_onto_zero", 0.0L, kNote500Sk, 1, 500.0L},
        {"coin_onto_whole", 1500.0L, kCoin50Sk, 1, 1500.5L},
        {"keeps_eight_decimals_of_a_conversion", 3.31939189L, kCent, 1, 3.32939189L},
        {"take_away_keeps_decimals", 1000.12345678L, kNote500Sk, -1, 500.12345678L},
        {"take_away_to_exactly_zero", 500.0L, kNote500Sk, -1, 0.0L},
        {"take_away_below_zero_refused", 300.0L, kNote500Sk, -1, std::nullopt},
        {"take_away_from_a_negative_refused", -300.0L, kCoin50Sk, -1, std::nullopt},
        {"add_to_a_negative_crosses_zero", -0.3L, kCoin50Sk, 1, 0.2L},
        {"add_to_a_negative_stays_negative", -1000.25L, kNote500Sk, 1, -500.25L},
        {"fraction_carries_into_units", 0.99999999L, kCent, 1, 1.00999999L},
        {"thirteen_integer_digits", 1999999999999.0L, kNote5000Sk, 1, 2000000004999.0L},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<long double> result = AddPieces(row.amount, row.face, row.pieces);
        if (!row.expected) {
            EXPECT_FALSE(result.has_value());
            continue;
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(Eighths(*result), Eighths(*row.expected));
    }
}

TEST(AddPieces, NoBinaryDriftFromRepeatedCoins) {
    // 0.1 + 0.2 is the nearest extended number to 0.3, as typing 0,3 gives. Literals, not
    // from_chars: MinGW's reads a long double through a double.
    EXPECT_EQ(AddPieces(0.1L, kCoin20Cent, 1), 0.3L);
    long double amount = 0;
    for (int i = 0; i < 100; ++i) {
        amount = AddPieces(amount, kCent, 1).value();
    }
    EXPECT_EQ(amount, 1.0L);
    for (int i = 0; i < 100; ++i) {
        amount = AddPieces(amount, kCent, -1).value();
    }
    EXPECT_EQ(amount, 0.0L);
}

TEST(AddPieces, OutsideTheCurrencyRangeThrows) {
    const struct {
        const char* name;
        long double amount;
        int pieces;
    } rows[] = {
        {"amount_too_large", 1e20L, 1},
        {"result_too_large", 922'337'203'685'477.0L, 1},
        {"infinity", HUGE_VALL, 1},
        {"nan", std::nanl(""), -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(AddPieces(row.amount, kNote5000Sk, row.pieces), TMathError);
    }
}

}  // namespace
