#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/core.h"

namespace {

long double Parse(const std::string& text) {
    long double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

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
        const char* amount;
        Currency face;
        int pieces;
        const char* expected;  // nullptr: refused
    } rows[] = {
        {"note_onto_zero", "0", kNote500Sk, 1, "500"},
        {"coin_onto_whole", "1500", kCoin50Sk, 1, "1500.5"},
        {"keeps_eight_decimals_of_a_conversion", "3.31939189", kCent, 1, "3.32939189"},
        {"take_away_keeps_decimals", "1000.12345678", kNote500Sk, -1, "500.12345678"},
        {"take_away_to_exactly_zero", "500", kNote500Sk, -1, "0"},
        {"take_away_below_zero_refused", "300", kNote500Sk, -1, nullptr},
        {"take_away_from_a_negative_refused", "-300", kCoin50Sk, -1, nullptr},
        {"add_to_a_negative_crosses_zero", "-0.3", kCoin50Sk, 1, "0.2"},
        {"add_to_a_negative_stays_negative", "-1000.25", kNote500Sk, 1, "-500.25"},
        {"fraction_carries_into_units", "0.99999999", kCent, 1, "1.00999999"},
        {"thirteen_integer_digits", "1999999999999", kNote5000Sk, 1, "2000000004999"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<long double> result =
            AddPieces(Parse(row.amount), row.face, row.pieces);
        if (row.expected == nullptr) {
            EXPECT_FALSE(result.has_value());
            continue;
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(Eighths(*result), Eighths(Parse(row.expected)));
    }
}

TEST(AddPieces, NoBinaryDriftFromRepeatedCoins) {
    // 0.1 + 0.2 is the nearest extended number to 0.3, as typing 0,3 gives.
    EXPECT_EQ(AddPieces(Parse("0.1"), kCoin20Cent, 1), Parse("0.3"));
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
