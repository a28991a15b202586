#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "core/core.h"

namespace {

// The breakdown exactly as defined, step by step in extended arithmetic: slow and obviously
// right. Returns nothing where the definition fails (out of range, a count whose magnitude is
// beyond 32 bits: -2^31 too, as 2^31).
struct Result {
    std::vector<std::int32_t> counts;
    std::int64_t remainder;
    bool operator==(const Result&) const = default;
};

std::optional<Result> Reference(long double amount, const std::vector<std::int64_t>& values) {
    const long double product = amount * 10000.0L;
    if (std::isnan(product)) {
        return std::nullopt;
    }
    const long double rounded = std::nearbyint(product);
    if (rounded < -0x1p63L || rounded >= 0x1p63L) {
        return std::nullopt;
    }
    auto rest = static_cast<std::int64_t>(rounded);
    Result result;
    for (std::int64_t value : values) {
        volatile long double ratio =
            static_cast<long double>(rest) / static_cast<long double>(value);
        const long double truncated = std::trunc(ratio);
        if (truncated < -(0x1p31L - 1) || truncated > 0x1p31L - 1) {
            return std::nullopt;
        }
        const auto count = static_cast<std::int32_t>(truncated);
        volatile long double taken =
            static_cast<long double>(count) * static_cast<long double>(value);
        volatile long double difference = static_cast<long double>(rest) - taken;
        rest = static_cast<std::int64_t>(std::nearbyint(difference));
        result.counts.push_back(count);
    }
    result.remainder = rest;
    return result;
}

std::optional<Result> Fast(long double amount, const std::vector<std::int64_t>& values) {
    std::vector<TDenomination> table(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        table[i].Value = Currency::fromRaw(values[i]);
    }
    try {
        const Currency remainder = Breakdown(amount, table);
        Result result;
        for (const TDenomination& d : table) {
            result.counts.push_back(d.Count);
        }
        result.remainder = remainder.raw();
        return result;
    } catch (const TMathError&) {
        return std::nullopt;
    }
}

// Amounts from the smallest raw unit to the edges of the Currency range, with either sign,
// spread evenly over the orders of magnitude, plus the edges themselves.
std::vector<long double> Amounts() {
    std::vector<long double> amounts = {0.0L,
                                        0.00005L,
                                        0.00015L,
                                        -0.00005L,
                                        0x1p63L / 10000.0L,
                                        -0x1p63L / 10000.0L,
                                        0x1p63L / 10000.0L - 0.0001L,
                                        0x1p31L * 5000.0L,
                                        0x1p31L * 5000.0L - 0.0001L,
                                        -0x1p31L * 5000.0L,
                                        -0x1p31L * 5000.0L - 0.0001L,
                                        0x1p31L * 500.0L,
                                        0x1p31L * 500.0L - 0.0001L};
    std::mt19937_64 random(20081231);
    std::uniform_real_distribution<double> exponent(-4.5, 15.0);
    std::uniform_int_distribution<int> decimals(0, 10);
    for (int i = 0; i < 150000; ++i) {
        long double a = std::pow(10.0L, static_cast<long double>(exponent(random)));
        // Often a round number of cents or raw units, as typed; otherwise any extended value.
        const int d = decimals(random);
        if (d <= 4) {
            const long double scale = std::pow(10.0L, d);
            a = std::nearbyint(a * scale) / scale;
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
    for (const long double amount : Amounts()) {
        for (const auto* values : {&sk, &eur, &odd}) {
            const auto expected = Reference(amount, *values);
            const auto actual = Fast(amount, *values);
            ASSERT_EQ(actual.has_value(), expected.has_value()) << static_cast<double>(amount);
            if (expected) {
                ASSERT_EQ(*actual, *expected) << static_cast<double>(amount);
            }
        }
    }
}

}  // namespace
