#include <gtest/gtest.h>

#include <string>

#include "core/decimal_to_extended.h"
#include "tests/support/extended_text.h"

namespace {

// 1 + 2^-64, exactly halfway between 1 and the next extended number up, 1 + 2^-63.
const std::string kMidpoint = "10000000000000000000542101086242752217003726400434970855712890625";
constexpr int kMidpointDecimals = 64;

// Digits far beyond those any midpoint has are cut to one sticky digit: only whether they are
// all zeros still counts, and it decides a tie.
TEST(DecimalToExtended, DigitsBeyondEveryMidpointOnlyTipATie) {
    const Extended one = 1;
    const Extended next = Extended::FromBits(0x3FFF, 0x8000000000000001);
    const std::string zeros(12'000, '0');
    const std::string nines(12'000, '9');
    const std::string below = kMidpoint.substr(0, kMidpoint.size() - 1) + "4";
    const struct {
        const char* name;
        std::string digits;
        int decimals;
        Extended expected;
    } rows[] = {
        {"tie_to_even", kMidpoint, kMidpointDecimals, one},
        {"tie_then_zeros", kMidpoint + zeros, kMidpointDecimals + 12'000, one},
        {"tie_then_a_far_one", kMidpoint + zeros + "1", kMidpointDecimals + 12'001, next},
        {"below_then_far_nines", below + nines, kMidpointDecimals + 12'000, one},
        {"far_one_negative", kMidpoint + zeros + "1", kMidpointDecimals + 12'001, next},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool negative = std::string(row.name).ends_with("negative");
        const auto got = DecimalToExtended(negative, row.digits, -row.decimals);
        ASSERT_TRUE(got.has_value());
        EXPECT_PRED2(SameBits, *got, negative ? -row.expected : row.expected);
    }
}

}  // namespace
