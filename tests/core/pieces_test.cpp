/*
 * Tests AddPieces, which adds a number of notes or coins of one face value to an amount, or takes
 * them away when the number is negative. Three outcomes are told apart: a sum, an empty optional
 * where taking away would leave less than zero, and a TMathError where the amount or the sum lies
 * outside the currency range. Sums are compared bit for bit, since decimal steps must not leave
 * binary rounding errors behind.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/core.h"
#include "tests/support/extended_text.h"

namespace {

// In hundred-millionths (10^-8), the finest step an amount field keeps.
std::int64_t HundredMillionths(Extended amount) {
    // The product may miss a whole number by a binary rounding error, which rounding to the
    // nearest integer removes: 0.2 gives 20000000.
    return RoundToInt64(amount * 100'000'000);
}

// Raw currency units are ten-thousandths, so 5'000'000 is 500 and the 5'000 of kCoin50Sk is 0.5.
constexpr Currency kNote500Sk = Currency::FromRaw(5'000'000);
constexpr Currency kNote5000Sk = Currency::FromRaw(50'000'000);
constexpr Currency kCoin50Sk = Currency::FromRaw(5'000);
constexpr Currency kCent = Currency::FromRaw(100);
constexpr Currency kCoin20Cent = Currency::FromRaw(2'000);

TEST(AddPieces, AddsAndTakesAwayToTheEighthDecimal) {
    const struct {
        const char* name;
        const char* amount;
        Currency face;
        int pieces;
        const char* expected;  // nullptr: refused
        Extended bits;         // the sum exactly: whole units + hundredMillionths / 10^8
    } rows[] = {
        {"note_onto_zero", "0", kNote500Sk, 1, "500",
         Extended::FromBits(0x4007, 0xFA00000000000000)},
        {"coin_onto_whole", "1500", kCoin50Sk, 1, "1500.5",
         Extended::FromBits(0x4009, 0xBB90000000000000)},
        // One unit above the nearest extended number to 3.32939189.
        {"keeps_eight_decimals_of_a_conversion", "3.31939189", kCent, 1, "3.32939189",
         Extended::FromBits(0x4000, 0xD514C1B8C7873DA2)},
        {"take_away_keeps_decimals", "1000.12345678", kNote500Sk, -1, "500.12345678",
         Extended::FromBits(0x4007, 0xFA0FCD6E8848E44A)},
        {"take_away_to_exactly_zero", "500", kNote500Sk, -1, "0", Extended::FromBits(0, 0)},
        {"take_away_below_zero_refused", "300", kNote500Sk, -1, nullptr, {}},
        {"take_away_from_a_negative_refused", "-300", kCoin50Sk, -1, nullptr, {}},
        {"add_to_a_negative_crosses_zero", "-0.3", kCoin50Sk, 1, "0.2",
         Extended::FromBits(0x3FFC, 0xCCCCCCCCCCCCCCCD)},
        {"add_to_a_negative_stays_negative", "-1000.25", kNote500Sk, 1, "-500.25",
         Extended::FromBits(0xC007, 0xFA20000000000000)},
        {"fraction_carries_into_units", "0.99999999", kCent, 1, "1.00999999",
         Extended::FromBits(0x3FFF, 0x8147ADFF0152657E)},
        {"thirteen_integer_digits", "1999999999999", kNote5000Sk, 1, "2000000004999",
         Extended::FromBits(0x4027, 0xE8D4A519C3800000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Extended> result = AddPieces(Dec(row.amount), row.face, row.pieces);
        // A refused row has no sum, so its bits field is only a filler and must not be compared.
        if (row.expected == nullptr) {
            EXPECT_FALSE(result.has_value());
            continue;
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(HundredMillionths(*result), HundredMillionths(Dec(row.expected)));
        // Catches an error in the last bits, which the rounding to hundred-millionths above would
        // hide.
        EXPECT_PRED2(SameBits, *result, row.bits);
    }
}

TEST(AddPieces, NoBinaryDriftFromRepeatedCoins) {
    // 0.1 + 0.2 is the nearest extended number to 0.3, as typing 0,3 gives.
    EXPECT_PRED2(SameBits, AddPieces(Dec("0.1"), kCoin20Cent, 1).value(), Dec("0.3"));
    Extended amount = 0;
    // 0.01 has no finite binary form, so plain addition could drift over 100 steps. The second
    // loop carries on from this loop's result and must come back to zero.
    for (int i = 0; i < 100; ++i) {
        amount = AddPieces(amount, kCent, 1).value();
    }
    EXPECT_PRED2(SameBits, amount, Extended(1));
    for (int i = 0; i < 100; ++i) {
        amount = AddPieces(amount, kCent, -1).value();
    }
    EXPECT_PRED2(SameBits, amount, Extended(0));
}

TEST(AddPieces, OutsideTheCurrencyRangeThrows) {
    // 922337203685477 still fits, as the limit is 2^63 / 10000, about 922337203685477.58; adding
    // 5000 is what passes it. The NaN row takes a piece away and must throw, not count as a
    // refusal.
    const struct {
        const char* name;
        Extended amount;
        int pieces;
    } rows[] = {
        {"amount_too_large", Dec("1e20"), 1},
        {"result_too_large", Dec("922337203685477"), 1},
        {"infinity", Extended::Infinity(), 1},
        {"nan", Extended::FromBits(0x7FFF, 0xC000000000000000), -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(AddPieces(row.amount, kNote5000Sk, row.pieces), TMathError);
    }
}

}  // namespace
