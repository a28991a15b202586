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

// Reads the first 8 bytes, lowest first: 01 02 followed by zeros gives 0x0201, or 513. The vector
// must hold at least 8; further bytes are ignored. Building the value unsigned keeps shifts into
// the top bit well defined.
std::int64_t Int64FromBytes(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = value << 8 | bytes[static_cast<std::size_t>(i)];
    }
    return static_cast<std::int64_t>(value);
}

// The first byte picks the kind: even takes the 10 bytes as an extended number, which may be NaN
// or infinite; odd builds an amount from raw currency units.
Extended Amount(TFuzzInput& input) {
    const std::uint8_t kind = input.Byte();
    const std::vector<std::uint8_t> bits = input.Bytes(10);
    if (kind % 2 == 0) {
        return ExtendedFromBytes(bits);
    }
    // A whole number of raw units, scaled a little: the amounts a field can hold.
    const std::int64_t raw = Int64FromBytes(bits);
    // A power of two from 2^-8 to 2^8, set by the ninth byte modulo 17: 0 gives 1/256, 8 gives 1
    // and 16 gives 256. The larger scales can carry an amount past the currency range.
    const Extended scale = Extended::FromBits(static_cast<std::uint16_t>(0x3FFF + bits[8] % 17 - 8),
                                              std::uint64_t{1} << 63);
    return Extended(raw) / 10000 * scale;
}

// x rounded to a whole number, ties to even, as an extended number.
Extended NearestWhole(Extended x) {
    if (!x.IsFinite()) {
        return x;
    }
    const Extended whole = Trunc(x);
    const Extended fraction = (x - whole).Abs();
    const int exponent = (whole.SignAndExponent() & 0x7FFF) - 16383;
    // The exponent tells where the units bit lies: 5 has exponent 2, so shifting by 61 leaves
    // binary 101, which is odd. Above 63 the units bit is below the significand and the number is
    // even. Zero is ruled out first, as its exponent would make the shift far too wide.
    const bool odd =
        !whole.IsZero() && exponent <= 63 && (whole.Significand() >> (63 - exponent) & 1) != 0;
    if (fraction > Dec("0.5") || (fraction == Dec("0.5") && odd)) {
        // The direction comes from x, because a number such as -0.7 truncates to zero. 2.5 stays
        // 2, 3.5 becomes 4 and -3.5 becomes -4.
        return x < 0 ? whole - 1 : whole + 1;
    }
    return whole;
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
        table[i].Value = Currency::FromRaw(faceValues[i]);
        table[i].Count = -7;  // what an earlier run left
    }
    return table;
}

// The greedy rule in plain integers: as many of each face value as fit, largest first.
template <std::size_t N>
void CheckBreakdown(Extended amount, const std::array<std::int64_t, N>& faceValues) {
    auto table = Table(faceValues);
    Currency remainder;
    const bool returned = Returns([&] { remainder = Breakdown(amount, table); });
    const std::string detail = Shown(amount) + " over " + std::to_string(N) + " pieces";

    std::optional<std::int64_t> rest;
    if (Returns([&] { rest = AmountToCurrency(amount).Raw(); })) {
        std::array<std::int64_t, N> counts{};
        bool fits = true;
        for (std::size_t i = 0; i < N; ++i) {
            // With faces 5 and 2, 13 would give counts 2 and 1 and rest 1; -13 would give -2, -1
            // and -1, since division goes toward zero.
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
            Check(remainder.Raw() == *rest, "the remainder of the greedy rule", detail);
            // A zero remainder is accepted for either sign, since a small negative amount can
            // round to nothing. The bound needs the smallest face value to come last.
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

void CheckAmountToCurrency(Extended amount) {
    std::int64_t raw = 0;
    const bool returned = Returns([&] { raw = AmountToCurrency(amount).Raw(); });
    const Extended product = amount * 10000;
    const Extended rounded = NearestWhole(product);
    const Extended twoTo63 = Extended::FromBits(0x403E, std::uint64_t{1} << 63);
    // 2^63 itself is outside and -2^63 inside. The bound applies after rounding: 2^63 - 0.5 is a
    // tie that goes to the even 2^63, so it must fail.
    const bool inRange = rounded.IsFinite() && rounded >= -twoTo63 && rounded < twoTo63;
    Check(returned == inRange, "Amount to Currency fails exactly outside the 64-bit range",
          Shown(amount));
    if (returned) {
        Check(Extended(raw) == rounded, "Amount to Currency rounds ties to even",
              Shown(amount) + " gives " + std::to_string(raw));
    }
}

void CheckConversions(Extended amount) {
    for (const bool toSk : {true, false}) {
        Extended result = 0;
        // A finite amount that throws passes unchecked, as multiplying a huge one can overflow.
        const bool returned = Returns(
            [&] { result = toSk ? SkFromEur(amount, kSkPerEur) : EurFromSk(amount, kSkPerEur); });
        if (!amount.IsFinite()) {
            Check(!returned, "a conversion of NaN or infinity fails", Shown(amount));
        } else if (returned) {
            Check(result.IsFinite(), "a conversion never gives an infinity", Shown(amount));
        }
    }
}

// The remainder line's number: |raw| / 100 rounded ties to even, two decimals, grouped.
void CheckRemainderText(std::int64_t raw) {
    const QString text = Q(FormatRemainder(raw, u',', u' '));
    const std::string detail = std::to_string(raw) + " gives " + Shown(text);
    // Negating as unsigned covers the lowest 64-bit value, whose magnitude 2^63 has no signed
    // form.
    const std::uint64_t magnitude =
        raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t hundredths = magnitude / 100;
    const std::uint64_t dropped = magnitude % 100;
    // 12350 leaves 123 and 50, and the odd 123 goes up to 124; 12450 stays at 124.
    hundredths += dropped > 50 || (dropped == 50 && hundredths % 2 == 1) ? 1 : 0;
    const bool negative = text.startsWith(u'-');
    // -50 rounds to zero and must show no minus sign; -51 rounds to one hundredth and must show
    // it.
    Check(negative == (raw < 0 && hundredths != 0), "a minus sign only on what is not zero",
          detail);
    const QString number = text.mid(negative ? 1 : 0);
    Check(GroupedByThrees(number, {u',', u' '}), "integer digits grouped by threes", detail);
    const qsizetype comma = number.indexOf(u',');
    Check(comma >= 1 && number.size() - comma == 3, "exactly two decimals", detail);
    bool ok = false;
    // Without its separators the text reads as hundredths: 1 234,56 becomes 123456. A stray letter
    // makes ok false.
    const std::uint64_t digits = QString(number).remove(u' ').remove(u',').toULongLong(&ok);
    Check(ok && digits == hundredths, "the digits of the rounded hundredths", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const Extended amount = Amount(input);
    CheckConversions(amount);
    CheckAmountToCurrency(amount);
    CheckBreakdown(amount, kSkFaceValues);
    CheckBreakdown(amount, kEurFaceValues);
    // Takes its own 8 bytes, so the text is tried on the whole 64-bit range and not only on
    // remainders a breakdown leaves.
    CheckRemainderText(Int64FromBytes(input.Bytes(8)));
    return 0;
}
