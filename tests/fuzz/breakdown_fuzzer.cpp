// The conversions, Amount to Currency, the breakdown and the remainder text, over every
// extended bit pattern and over amounts in the range of the fields.
#include <QStringList>
#include <array>
#include <limits>
#include <stdexcept>

#include "core/core.h"
#include "fuzz_support.h"
#include "text/remainder_text.h"

namespace {

long double Amount(TFuzzInput& input) {
    const std::uint8_t kind = input.Byte();
    const std::vector<std::uint8_t> bits = input.Bytes(10);
    if (kind % 2 == 0) {
        long double value = 0;
        std::memcpy(&value, bits.data(), bits.size());
        return value;
    }
    // A whole number of raw units, scaled a little: the amounts a field can hold.
    std::int64_t raw = 0;
    std::memcpy(&raw, bits.data(), sizeof raw);
    return std::ldexp(static_cast<long double>(raw) / 10000.0L, static_cast<int>(bits[8] % 17) - 8);
}

// Runs f; true when it returned, false when it threw the math error. Anything else escapes
// and ends the run.
template <class F>
bool Returns(F&& f) {
    try {
        f();
        return true;
    } catch (const TMathError&) {
        return false;
    }
}

template <std::size_t N>
std::array<TDenomination, N> Table(const std::array<std::int64_t, N>& faceValues) {
    std::array<TDenomination, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        table[i].Value = Currency::fromRaw(faceValues[i]);
        table[i].Count = -7;  // what an earlier run left
    }
    return table;
}

// The greedy rule in plain integers: as many of each face value as fit, largest first.
template <std::size_t N>
void CheckBreakdown(long double amount, const std::array<std::int64_t, N>& faceValues) {
    auto table = Table(faceValues);
    Currency remainder;
    const bool returned = Returns([&] { remainder = Breakdown(amount, table); });
    const std::string detail = Shown(amount) + " over " + std::to_string(N) + " pieces";

    std::optional<std::int64_t> rest;
    if (Returns([&] { rest = AmountToCurrency(amount).raw(); })) {
        std::array<std::int64_t, N> counts{};
        bool fits = true;
        for (std::size_t i = 0; i < N; ++i) {
            counts[i] = *rest / faceValues[i];
            // Both ends alike: no count's magnitude beyond 32 bits, so never -2^31.
            fits = fits && counts[i] >= -std::numeric_limits<std::int32_t>::max() &&
                   counts[i] <= std::numeric_limits<std::int32_t>::max();
            *rest -= counts[i] * faceValues[i];
        }
        Check(returned == fits,
              "the breakdown fails exactly when a count's magnitude does not fit 32 bits", detail);
        if (returned) {
            for (std::size_t i = 0; i < N; ++i) {
                Check(table[i].Count == counts[i], "the counts of the greedy rule", detail);
            }
            Check(remainder.raw() == *rest, "the remainder of the greedy rule", detail);
            Check(
                std::abs(*rest) < faceValues[N - 1] && (*rest == 0 || (*rest < 0) == (amount < 0)),
                "the remainder lies below the smallest piece, with the amount's sign", detail);
        }
    } else {
        Check(!returned, "the breakdown fails where Amount to Currency does", detail);
    }
    if (!returned) {
        for (const TDenomination& d : table) {
            Check(d.Count == -7, "a failed breakdown leaves the counts as they were", detail);
        }
    }
}

void CheckAmountToCurrency(long double amount) {
    std::int64_t raw = 0;
    const bool returned = Returns([&] { raw = AmountToCurrency(amount).raw(); });
    const long double product = amount * 10000.0L;
    const long double rounded = std::nearbyint(product);  // ties to even in the default mode
    const bool inRange = std::isfinite(rounded) && rounded >= -0x1p63L && rounded < 0x1p63L;
    Check(returned == inRange, "Amount to Currency fails exactly outside the 64-bit range",
          Shown(amount));
    if (returned) {
        Check(static_cast<long double>(raw) == rounded, "Amount to Currency rounds ties to even",
              Shown(amount) + " gives " + std::to_string(raw));
    }
}

void CheckConversions(long double amount) {
    for (const bool toSk : {true, false}) {
        long double result = 0;
        const bool returned = Returns(
            [&] { result = toSk ? SkFromEur(amount, kSkPerEur) : EurFromSk(amount, kSkPerEur); });
        if (!std::isfinite(amount)) {
            Check(!returned, "a conversion of NaN or infinity fails", Shown(amount));
        } else if (returned) {
            Check(std::isfinite(result), "a conversion never gives an infinity", Shown(amount));
        }
    }
}

// The remainder line's number: |raw| / 100 rounded ties to even, two decimals, grouped.
void CheckRemainderText(std::int64_t raw) {
    const QString text = FormatRemainder(raw, u',', u' ');
    const std::string detail = std::to_string(raw) + " gives " + Shown(text);
    const std::uint64_t magnitude =
        raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t hundredths = magnitude / 100;
    const std::uint64_t dropped = magnitude % 100;
    hundredths += dropped > 50 || (dropped == 50 && hundredths % 2 == 1) ? 1 : 0;
    const bool negative = text.startsWith(u'-');
    Check(negative == (raw < 0 && hundredths != 0), "a minus sign only on what is not zero",
          detail);
    const QString number = text.mid(negative ? 1 : 0);
    Check(GroupedByThrees(number, {u',', u' '}), "integer digits grouped by threes", detail);
    const qsizetype comma = number.indexOf(u',');
    Check(comma >= 1 && number.size() - comma == 3, "exactly two decimals", detail);
    bool ok = false;
    const std::uint64_t digits = QString(number).remove(u' ').remove(u',').toULongLong(&ok);
    Check(ok && digits == hundredths, "the digits of the rounded hundredths", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const long double amount = Amount(input);
    CheckConversions(amount);
    CheckAmountToCurrency(amount);
    CheckBreakdown(amount, kSkFaceValues);
    CheckBreakdown(amount, kEurFaceValues);
    std::int64_t raw = 0;
    const std::vector<std::uint8_t> rawBytes = input.Bytes(8);
    std::memcpy(&raw, rawBytes.data(), sizeof raw);
    CheckRemainderText(raw);
    return 0;
}
