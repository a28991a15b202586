#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "tests/support/extended_text.h"
#include "tests/support/split_mix.h"

namespace {

// The breakdown exactly as defined, step by step in extended arithmetic: slow and obviously
// right. Returns nothing where the definition fails (out of range, a count whose magnitude is
// beyond 32 bits: -2^31 too, as 2^31).
struct Result {
    std::vector<std::int32_t> counts;
    std::int64_t remainder;
    bool operator==(const Result&) const = default;
};

constexpr Extended kTwoTo63 = Extended::FromBits(0x403E, 0x8000000000000000);

std::optional<Result> Reference(Extended amount, const std::vector<std::int64_t>& values) {
    const Extended product = amount * 10000;
    // The indefinite integer also stands for NaN and what does not fit; -2^63 and -2^63 + 1/2
    // are the products in range that round to it.
    std::int64_t rest = RoundToInt64(product);
    if (rest == INT64_MIN && !(product >= -kTwoTo63 && product < -kTwoTo63 + 1)) {
        return std::nullopt;
    }
    Result result;
    for (std::int64_t value : values) {
        const Extended truncated = Trunc(Extended(rest) / Extended(value));
        if (truncated < -((std::int64_t{1} << 31) - 1) || truncated > (std::int64_t{1} << 31) - 1) {
            return std::nullopt;
        }
        const auto count = static_cast<std::int32_t>(TruncToInt64(truncated));
        const Extended taken = Extended(count) * Extended(value);
        rest = RoundToInt64(Extended(rest) - taken);
        result.counts.push_back(count);
    }
    result.remainder = rest;
    return result;
}

std::optional<Result> Fast(Extended amount, const std::vector<std::int64_t>& values) {
    std::vector<TDenomination> table(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        table[i].Value = Currency::FromRaw(values[i]);
    }
    try {
        const Currency remainder = Breakdown(amount, table);
        Result result;
        for (const TDenomination& d : table) {
            result.counts.push_back(d.Count);
        }
        result.remainder = remainder.Raw();
        return result;
    } catch (const TMathError&) {
        return std::nullopt;
    }
}

// Amounts from the smallest raw unit to the edges of the Currency range, with either sign,
// spread evenly over the orders of magnitude, plus the edges themselves.
std::vector<Extended> Amounts() {
    const Extended limit = kTwoTo63 / 10000;
    const Extended twoTo31 = std::int64_t{1} << 31;
    const Extended rawUnit = Dec("0.0001");
    std::vector<Extended> amounts = {0,
                                     Dec("0.00005"),
                                     Dec("0.00015"),
                                     Dec("-0.00005"),
                                     limit,
                                     -limit,
                                     limit - rawUnit,
                                     twoTo31 * 5000,
                                     twoTo31 * 5000 - rawUnit,
                                     -twoTo31 * 5000,
                                     -twoTo31 * 5000 - rawUnit,
                                     twoTo31 * 500,
                                     twoTo31 * 500 - rawUnit};
    TSplitMix random(20081231);
    for (int i = 0; i < 150000; ++i) {
        Extended a;
        // Often a round number of cents or raw units, as typed: 0 to 4 decimals and up to 15
        // integer digits. Otherwise any extended value from 2^-15 to 2^50.
        const int decimals = static_cast<int>(random.Below(11));
        if (decimals <= 4) {
            std::string digits(
                static_cast<std::size_t>(1 + random.Below(15)) + static_cast<std::size_t>(decimals),
                '0');
            for (char& digit : digits) {
                digit = static_cast<char>('0' + random.Below(10));
            }
            a = DecimalToExtended(false, digits, -decimals).value();
        } else {
            const auto exponent = static_cast<std::uint16_t>(0x3FFF - 15 + random.Below(66));
            a = Extended::FromBits(exponent, random.Next() | (std::uint64_t{1} << 63));
        }
        amounts.push_back(i % 2 ? -a : a);
    }
    return amounts;
}

TEST(BreakdownFastPath, EqualsTheExtendedDefinitionOverTheWholeRange) {
    const std::vector<std::int64_t> sk(kSkFaceValues.begin(), kSkFaceValues.end());
    const std::vector<std::int64_t> eur(kEurFaceValues.begin(), kEurFaceValues.end());
    // Values outside the two tables take the general division.
    const std::vector<std::int64_t> odd = {70000000, 3000000, 77777, 3, 1};
    for (const Extended amount : Amounts()) {
        for (const auto* values : {&sk, &eur, &odd}) {
            const auto expected = Reference(amount, *values);
            const auto actual = Fast(amount, *values);
            ASSERT_EQ(actual.has_value(), expected.has_value()) << Describe(amount);
            if (expected) {
                ASSERT_EQ(*actual, *expected) << Describe(amount);
            }
        }
    }
}

}  // namespace
