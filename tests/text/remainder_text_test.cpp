/*
 * Checks that a fixed-point amount prints with two decimals, a rounded-away negative losing its
 * sign, and with the caller's separators.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/utf16.h"
#include "text/remainder_text.h"

namespace {

using namespace std::string_literals;

TEST(FormatRemainder, TwoDecimalsTiesToEven) {
    const struct {
        const char* name;
        // Counts ten-thousandths: 1250 is 0.1250, halfway between 0.12 and 0.13, so the even 0.12
        // wins.
        std::int64_t raw;
        const char* text;
    } rows[] = {
        {"rate_remainder", 1260, "0,13"},
        {"just_below_half", 4999, "0,50"},
        {"smallest_unit", 1, "0,00"},
        {"tie_down_to_even", 1250, "0,12"},
        {"tie_up_to_even", 1350, "0,14"},
        {"tie_to_zero", 50, "0,00"},
        {"negative", -3000, "-0,30"},
        {"negative_rounding_to_zero", -40, "0,00"},
        {"grouped", 123456789, "12 345,68"},
        {"most_negative", std::numeric_limits<std::int64_t>::min(), "-922 337 203 685 477,58"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatRemainder(row.raw, u',', u' '), U16(row.text));
    }
    // Other separators, passed decimal first, then grouping, prove that neither is hard-coded.
    EXPECT_EQ(FormatRemainder(123456789, u'.', u','), u"12,345.68"s);
}

}  // namespace
