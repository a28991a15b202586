// Every operation of the extended arithmetic over pseudo-random cases, all result bits folded
// into one 64-bit digest per operation and compared with the digest the x87 unit gives. It
// needs nothing but the core, so it runs wherever the core's tests run: on foreign processors
// (64- and 32-bit ARM, big-endian s390x) and under Wine, where there is no x87 unit to ask or
// no library that reads and writes its numbers exactly. On x86 Linux it asks the unit itself,
// so that the recorded digests can never go stale.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/core.h"
#include "core/decimal_to_extended.h"
#include "core/scientific_digits.h"
#include "extended_samples.h"
#include "x87_reference.h"

namespace {

// Part of what the recorded digests stand for: another number of cases changes every one of them,
// even if the arithmetic stays the same.
constexpr int kCases = 20'000;

// The operations as one arithmetic computes them: Varnel's, or the x87 unit's.
struct TArithmetic {
    Extended (*Add)(Extended, Extended);
    Extended (*Subtract)(Extended, Extended);
    Extended (*Multiply)(Extended, Extended);
    Extended (*Divide)(Extended, Extended);
    Extended (*Sqrt)(Extended);
    int (*Compare)(Extended, Extended);  // -1, 0, 1, or 2 for unordered
    Extended (*Trunc)(Extended);
    // No optional here or in TruncToInt64: whatever integer comes back for a value that does not
    // fit is folded like any other result, so it has to equal the unit's.
    std::int64_t (*RoundToInt64)(Extended);
    std::int64_t (*TruncToInt64)(Extended);
    // The value is digits x 10^exponent; nullopt means the reading was refused.
    std::optional<Extended> (*ReadDecimal)(bool, const std::string&, std::int64_t);
    TScientificDigits (*ScientificDigits)(Extended, int);
    std::optional<Extended> (*SkFromEur)(Extended);
    std::optional<Extended> (*EurFromSk)(Extended);
    // The raw units rather than a Currency, since TDigest folds integers and has no overload for
    // Currency.
    std::optional<std::int64_t> (*AmountToCurrency)(Extended);
    Extended (*RoundToCents)(Extended);
    // nullopt: thrown; a nullopt inside: refused.
    std::optional<std::optional<Extended>> (*AddPieces)(Extended, Currency, int);
};

// Turns a TMathError into nullopt, so that failing is a result to fold and both arithmetics must
// fail on the same inputs. Any other exception passes through and fails the test.
template <class F>
auto Caught(F f) -> std::optional<decltype(f())> {
    try {
        return f();
    } catch (const TMathError&) {
        return std::nullopt;
    }
}

// The entries stand in the order of the struct's fields. Neighbours often share a signature, so
// two swapped ones would compile and show up only as wrong digests.
const TArithmetic kVarnel = {
    [](Extended a, Extended b) { return a + b; },
    [](Extended a, Extended b) { return a - b; },
    [](Extended a, Extended b) { return a * b; },
    [](Extended a, Extended b) { return a / b; },
    [](Extended a) { return Sqrt(a); },
    [](Extended a, Extended b) {
        const std::partial_ordering order = a <=> b;
        // An unordered result is neither less than, greater than nor equal to 0, so a NaN operand
        // falls through to 2.
        return order < 0 ? -1 : order > 0 ? 1 : order == 0 ? 0 : 2;
    },
    [](Extended a) { return Trunc(a); },
    [](Extended a) { return RoundToInt64(a); },
    [](Extended a) { return TruncToInt64(a); },
    [](bool negative, const std::string& digits, std::int64_t exponent) {
        return DecimalToExtended(negative, digits, exponent);
    },
    [](Extended a, int count) { return ScientificDigits(a, count); },
    [](Extended a) { return Caught([a] { return SkFromEur(a, kSkPerEur); }); },
    [](Extended a) { return Caught([a] { return EurFromSk(a, kSkPerEur); }); },
    [](Extended a) { return Caught([a] { return AmountToCurrency(a).Raw(); }); },
    [](Extended a) { return RoundToCents(a); },
    [](Extended a, Currency face, int pieces) -> std::optional<std::optional<Extended>> {
        try {
            // A refusal arrives as an empty optional and is wrapped once more, which leaves the
            // outer one engaged; only a throw empties the outer one.
            return AddPieces(a, face, pieces);
        } catch (const TMathError&) {
            return std::nullopt;
        }
    },
};

#ifdef VARNEL_X87_REFERENCE
// The same table filled from the x87 unit, present only where the reference is compiled in. The
// order of entries must match here as well.
const TArithmetic kX87 = {
    x87::Add,
    x87::Subtract,
    x87::Multiply,
    x87::Divide,
    x87::Sqrt,
    x87::Compare,
    x87::Trunc,
    x87::RoundToInt64,
    x87::TruncToInt64,
    x87::ReadDecimal,
    x87::ScientificDigits,
    [](Extended a) { return x87::SkFromEur(a, kSkPerEur); },
    [](Extended a) { return x87::EurFromSk(a, kSkPerEur); },
    [](Extended a) {
        const std::optional<Currency> raw = x87::AmountToCurrency(a);
        return raw ? std::optional<std::int64_t>(raw->Raw()) : std::nullopt;
    },
    x87::RoundToCents,
    [](Extended a, Currency face, int pieces) -> std::optional<std::optional<Extended>> {
        const x87::TPiecesResult result = x87::AddPieces(a, face, pieces);
        // Thrown and refused are told apart as in kVarnel: a throw empties the outer optional, a
        // refusal leaves Sum empty inside it.
        if (result.Thrown) {
            return std::nullopt;
        }
        return result.Sum;
    },
};
#endif

// Folds numbers into 64 bits; any change in any of them changes the digest.
class TDigest {
public:
    // Mixes one word into the state, so the order of the words matters as well as their values.
    // The multiplications wrap modulo 2^64, the same on every processor. The constant added last
    // moves the state off zero: without it, leading zero words would leave the state at 0 and go
    // unnoticed.
    void Add(std::uint64_t value) {
        std::uint64_t z = m_state ^ value;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        m_state = (z ^ (z >> 31)) + 0x9E3779B97F4A7C15;
    }
    // Takes the bits and not the value, so the sign of a zero and the payload of a NaN must agree
    // too.
    void Add(Extended x) {
        Add(x.SignAndExponent());
        Add(x.Significand());
    }
    template <class T>
    void Add(const std::optional<T>& x) {
        // The flag goes in first, so that a missing result differs from a result of zero. Nested
        // optionals recurse: thrown folds 0, refused folds 1 and 0, a sum folds 1, 1 and its bits.
        Add(std::uint64_t{x.has_value()});
        if (x) {
            Add(*x);
        }
    }
    void Add(std::int64_t value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void Add(const TScientificDigits& digits) {
        // The digits are folded as characters, so a missing or additional trailing zero changes
        // the digest although the number is the same.
        for (const char c : digits.Digits) {
            Add(static_cast<std::uint64_t>(c));
        }
        Add(digits.Exponent);
    }
    std::uint64_t Value() const { return m_state; }

private:
    std::uint64_t m_state = 0;
};

using TDigestOf = std::uint64_t (*)(const TArithmetic&);

// Runs f for kCases cases with one generator and one digest. All randomness comes from the seed,
// so a recorded digest holds only while f draws the same numbers in the same order; an additional
// draw shifts every later case.
template <class F>
std::uint64_t Fold(std::uint64_t seed, F f) {
    TSplitMix random(seed);
    TDigest digest;
    for (int i = 0; i < kCases; ++i) {
        f(random, digest, i);
    }
    return digest.Value();
}

// Pairs of any values, a third of them with exponents 60 to 68 apart.
template <Extended (*TArithmetic::*Op)(Extended, Extended)>
std::uint64_t Binary(const TArithmetic& arithmetic, std::uint64_t seed) {
    return Fold(seed, [&](TSplitMix& random, TDigest& digest, int i) {
        // a is drawn in its own statement because b may depend on it, and because the order in
        // which call arguments are evaluated is not fixed.
        const Extended a = AnyValue(random);
        const Extended b = i % 3 == 0 ? FarBelow(random, a) : AnyValue(random);
        digest.Add((arithmetic.*Op)(a, b));
    });
}

// One operation, or a group of related ones, with its inputs. The digest function takes the
// arithmetic as a parameter, so both tests run the very same cases.
struct TRow {
    const char* name;
    std::uint64_t recorded;  // from the x87 unit
    TDigestOf digest;
};

// Each row has its own seed, 1 to 13, so a row can be added or changed without disturbing the
// digests of the others.
const TRow kRows[] = {
    {"add", 0x1F08565C17E0CEEE,
     [](const TArithmetic& m) { return Binary<&TArithmetic::Add>(m, 1); }},
    {"subtract", 0xAC4ACDCE5F79E153,
     [](const TArithmetic& m) { return Binary<&TArithmetic::Subtract>(m, 2); }},
    {"multiply", 0xCFB96B2EA887D0AE,
     [](const TArithmetic& m) { return Binary<&TArithmetic::Multiply>(m, 3); }},
    {"divide", 0x2175DEF7F8C45A45,
     [](const TArithmetic& m) { return Binary<&TArithmetic::Divide>(m, 4); }},
    {"sqrt", 0xA5B8A966C281DF88,
     [](const TArithmetic& m) {
         return Fold(5, [&](TSplitMix& random, TDigest& digest, int) {
             // The sign is cleared so that the cases are not spent on roots of negative numbers.
             digest.Add(m.Sqrt(AnyValue(random).Abs()));
         });
     }},
    {"compare", 0xE0E66557676E1E71,
     [](const TArithmetic& m) {
         return Fold(6, [&](TSplitMix& random, TDigest& digest, int i) {
             const Extended a = AnyValue(random);
             // Every second pair has equal magnitudes and opposite signs, which independent draws
             // would hardly ever give. Comparing a with itself below covers equality, and for a
             // NaN the unordered answer.
             const Extended b = i % 2 == 0 ? -a : AnyValue(random);
             digest.Add(m.Compare(a, b));
             digest.Add(m.Compare(a, a));
         });
     }},
    {"to_integers", 0x227601987796EC63,
     [](const TArithmetic& m) {
         return Fold(7, [&](TSplitMix& random, TDigest& digest, int) {
             const Extended a = AnyValue(random);
             digest.Add(m.Trunc(a));
             digest.Add(m.RoundToInt64(a));
             digest.Add(m.TruncToInt64(a));
         });
     }},
    {"decimal_reading", 0x4DAC7183A9EF2BFE,
     [](const TArithmetic& m) {
         return Fold(8, [&](TSplitMix& random, TDigest& digest, int i) {
             const TDecimalText d = i % 2 ? AnyDecimal(random) : TypedAmount(random);
             digest.Add(m.ReadDecimal(d.Negative, d.Digits, d.Exponent));
         });
     }},
    {"decimal_writing", 0x037AADA60F053DBD,
     [](const TArithmetic& m) {
         return Fold(9, [&](TSplitMix& random, TDigest& digest, int i) {
             // The count is drawn before the call: with both draws among the arguments, compilers
             // could order them differently and reach different digests. Even cases ask for 1 to
             // 21 digits.
             const int count =
                 i % 2 ? kShownSignificantDigits : 1 + static_cast<int>(random.Below(21));
             digest.Add(m.ScientificDigits(Writable(random), count));
         });
     }},
    {"conversions", 0x9EE8F692407EE3BC,
     [](const TArithmetic& m) {
         // The typed amounts are read by the arithmetic under test, here and in the rows below. A
         // fault in reading therefore upsets these digests too, so look at decimal_reading first
         // when several rows fail.
         return Fold(10, [&](TSplitMix& random, TDigest& digest, int i) {
             const TDecimalText d = TypedAmount(random);
             const Extended amount = i % 8 == 0
                                         ? AnyValue(random)
                                         : m.ReadDecimal(d.Negative, d.Digits, d.Exponent).value();
             digest.Add(m.SkFromEur(amount));
             digest.Add(m.EurFromSk(amount));
         });
     }},
    {"amount_to_currency", 0xE3BD465224A9741D,
     [](const TArithmetic& m) {
         return Fold(11, [&](TSplitMix& random, TDigest& digest, int i) {
             const TDecimalText d = TypedAmount(random);
             Extended amount = i % 8 == 0 ? AnyValue(random)
                                          : m.ReadDecimal(d.Negative, d.Digits, d.Exponent).value();
             digest.Add(m.AmountToCurrency(amount));
             // The EUR field's amounts too: conversions of what was typed.
             if (const std::optional<Extended> eur = m.EurFromSk(amount)) {
                 digest.Add(m.AmountToCurrency(*eur));
             }
         });
     }},
    {"round_to_cents", 0xE3BBC27926CA4292,
     [](const TArithmetic& m) {
         return Fold(12, [&](TSplitMix& random, TDigest& digest, int i) {
             const TDecimalText d = TypedAmount(random);
             Extended amount = i % 8 == 0 ? AnyAmount(random)
                                          : m.ReadDecimal(d.Negative, d.Digits, d.Exponent).value();
             digest.Add(m.RoundToCents(amount));
             // A refused conversion folds nothing here; the refusals themselves are part of the
             // conversions row.
             if (const std::optional<Extended> eur = m.EurFromSk(amount)) {
                 digest.Add(m.RoundToCents(*eur));
             }
         });
     }},
    {"add_pieces", 0x3CF0900D8FFABF15,
     [](const TArithmetic& m) {
         // Raw units: 5000, 500, 0.50, 0.01 and 0.20, then 0.001 and 0.0003, which are finer than
         // a cent.
         const std::int64_t faces[] = {50'000'000, 5'000'000, 5'000, 100, 2'000, 10, 3};
         return Fold(13, [&](TSplitMix& random, TDigest& digest, int i) {
             const TDecimalText d = TypedAmount(random);
             Extended amount = m.ReadDecimal(d.Negative, d.Digits, d.Exponent).value();
             // Every fourth amount is converted first, so that sums also start from values with a
             // long fraction and not only from typed decimals.
             if (i % 4 == 0) {
                 amount = m.EurFromSk(amount).value();
             }
             const Currency face = Currency::FromRaw(faces[random.Below(7)]);
             // From -3 to 3 pieces, so taking pieces away and adding none are covered as well.
             const int pieces = static_cast<int>(random.Below(7)) - 3;
             digest.Add(m.AddPieces(amount, face, pieces));
         });
     }},
};

// Needs no x87 unit, only the recorded numbers. A failure prints the new digest in hexadecimal,
// but a digest cannot tell which case differed.
TEST(ExtendedDigest, EveryOperationGivesTheX87Bits) {
    for (const TRow& row : kRows) {
        SCOPED_TRACE(row.name);
        const std::uint64_t digest = row.digest(kVarnel);
        EXPECT_EQ(digest, row.recorded) << "0x" << std::hex << digest;
    }
}

#ifdef VARNEL_X87_REFERENCE
// Runs the same rows on the unit itself. If this passes while the test above fails, the core's
// arithmetic differs; if both fail with the same digest, the cases have changed and the recorded
// numbers are out of date.
TEST(ExtendedDigest, RecordedDigestsAreTheX87Units) {
    for (const TRow& row : kRows) {
        SCOPED_TRACE(row.name);
        const std::uint64_t digest = row.digest(kX87);
        EXPECT_EQ(digest, row.recorded) << "0x" << std::hex << digest;
    }
}
#endif

}  // namespace
