// Extended against MPFR, the oracle GCC itself folds constants with, and on x86 Linux against
// the x87 unit too, over pseudo-random values of every operation the program uses: enough cases
// of each to catch a fault that hits one in 10^4.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "core/core.h"
#include "core/decimal_to_extended.h"
#include "core/scientific_digits.h"
#include "extended_samples.h"
#include "tests/core/cents_reference.h"
#include "tests/core/pieces_reference.h"
#include "tests/support/extended_text.h"
#include "x87_reference.h"

namespace {

// The loop count of the tests. DecimalMidpoints runs a tenth of it, and the number of ties
// CoreOperations demands is a twentieth of it, so changing it moves both.
constexpr int kCases = 100'000;

// An MPFR number with the x87 format's precision and exponent range. MPFR's significands lie
// in [1/2, 1): the largest finite x87 number is just below 2^16384 and the smallest subnormal
// is 2^-16445 = 1/2 x 2^-16444.
class TBig {
public:
    // 64 bits is the whole x87 significand, its leading bit included, so an MPFR operation into a
    // TBig rounds where the x87 format does. The exponent range isn't part of the variable: it is
    // MPFR's global setting, made in the fixture.
    TBig() { mpfr_init2(m_value, 64); }
    explicit TBig(Extended x) : TBig() { Set(x); }
    ~TBig() { mpfr_clear(m_value); }
    // An mpfr_t points to memory that the destructor frees, so a member-wise copy would free it
    // twice.
    TBig(const TBig&) = delete;
    TBig& operator=(const TBig&) = delete;

    mpfr_ptr get() { return m_value; }

    void Set(Extended x) {
        if (x.IsNaN()) {
            mpfr_set_nan(m_value);
        } else if (x.IsInfinite()) {
            mpfr_set_inf(m_value, x.SignBit() ? -1 : 1);
        } else if (x.IsZero()) {
            mpfr_set_zero(m_value, x.SignBit() ? -1 : 1);
        } else {
            // Both steps are exact, as 64 bits hold any significand and the scaling changes just
            // the exponent. For 1.0 the significand is 2^63 and the biased exponent 16383, giving
            // 2^63 x 2^-63. Biased exponent 0 scales as 1 does, because subnormals share the scale
            // of the smallest normal numbers: significand 1 becomes 2^(1 - 16383 - 63) = 2^-16445.
            const int biased = x.SignAndExponent() & 0x7FFF;
            mpfr_set_uj(m_value, x.Significand(), MPFR_RNDN);
            mpfr_mul_2si(m_value, m_value, (biased == 0 ? 1 : biased) - 16383 - 63, MPFR_RNDN);
            if (x.SignBit()) {
                mpfr_neg(m_value, m_value, MPFR_RNDN);
            }
        }
    }

    // After an operation that returned ternary: onto the subnormal grid, then as Extended.
    Extended Get(int ternary) {
        // Below 2^-16382 the format has fewer than 64 significant bits, so the result must be
        // rounded a second time. The ternary value says on which side of the exact result the
        // first rounding landed; without it, a result that had just been rounded onto a halfway
        // point would be taken for a true tie and could go the wrong way.
        mpfr_subnormalize(m_value, ternary, MPFR_RNDN);
        return Exact();
    }

    // The value, which must be one the x87 format holds.
    Extended Exact() {
        const bool negative = mpfr_signbit(m_value) != 0;
        if (mpfr_nan_p(m_value)) {
            return Extended::DefaultNaN();
        }
        if (mpfr_inf_p(m_value)) {
            return Extended::Infinity(negative);
        }
        if (mpfr_zero_p(m_value)) {
            return Extended::FromBits(negative ? 0x8000 : 0, 0);
        }
        const long exponent = mpfr_get_exp(m_value);  // value = m x 2^exponent, m in [1/2, 1)
        // MPFR's significand starts at 1/2 and the x87's at 1, hence the -1: for 1.0 MPFR's
        // exponent is 1 and biased is 16383. Zero or less means a subnormal.
        int biased = static_cast<int>(exponent - 1 + 16383);
        mpfr_t scaled;
        mpfr_init2(scaled, 64);
        // The scaling works on a copy, so m_value stays usable after the call.
        mpfr_abs(scaled, m_value, MPFR_RNDN);
        if (biased <= 0) {
            // Subnormals are whole multiples of 2^-16445, so this scaling yields the significand
            // itself: 1 for the smallest. The format stores them under biased exponent 0.
            mpfr_mul_2si(scaled, scaled, 16445, MPFR_RNDN);
            biased = 0;
        } else {
            // m x 2^exponent becomes m x 2^64, an integer from 2^63 up to 2^64 - 1, so the
            // explicit leading bit is set as the format wants for normal numbers.
            mpfr_mul_2si(scaled, scaled, 64 - exponent, MPFR_RNDN);
        }
        const std::uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
        mpfr_clear(scaled);
        return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                                  significand);
    }

private:
    mpfr_t m_value;
};

// Results must have the same bits, except that MPFR's NaN has no sign or payload to compare.
bool Agrees(Extended got, Extended oracle) {
    return oracle.IsNaN() ? got.IsNaN() : SameBits(got, oracle);
}

// Counts the cases where got differs from a reference and keeps the first few to show.
class TTally {
public:
    explicit TTally(const char* what) : m_what(what) {}
    // The verdict falls when the tally goes out of scope, so a fault that hits thousands of cases
    // gives one test failure with a total and a few examples. The name is kept as a pointer, so it
    // must outlive the tally; the callers pass literals.
    ~TTally() {
        EXPECT_EQ(m_faults, 0) << m_what << ": " << m_faults << " of " << m_cases << " differ"
                               << m_shown;
    }
    void Count(bool same, const std::function<std::string()>& describe) {
        ++m_cases;
        // The second operand runs for faults alone, so m_faults counts them all while describe is
        // called for the first five. Passing cases build no text, which matters in loops of this
        // length.
        if (!same && ++m_faults <= 5) {
            m_shown += "\n  " + describe();
        }
    }

private:
    const char* m_what;
    int m_cases = 0;
    int m_faults = 0;
    std::string m_shown;
};

class ExtendedOracle : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The range is part of MPFR's state and not of a number, so it must be set before the
        // first operation. With it, overflow to infinity happens where the x87 format has it, and
        // mpfr_subnormalize finds the subnormals by it.
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
};

std::string Args(Extended a, Extended b) {
    return Describe(a) + ", " + Describe(b);
}

using TBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// Runs op on pseudo-random pairs and compares each result with MPFR's and, where the x87 reference
// is built in, with the unit's. The fixed seed makes a failure repeat with the same operands.
// Without the reference, native is null and isn't called.
void CheckBinary(const char* name, std::uint64_t seed, Extended (*op)(Extended, Extended),
                 TBinary oracle, [[maybe_unused]] Extended (*native)(Extended, Extended)) {
    TTally vsMpfr(name);
#ifdef VARNEL_X87_REFERENCE
    TTally vsX87(name);  // against the x87 unit
#endif
    TSplitMix random(seed);
    TBig x, y, r;
    for (int i = 0; i < kCases; ++i) {
        const Extended a = AnyValue(random);
        // Independent operands rarely have exponents close enough to interact yet far enough apart
        // to test the rounding of a sum, so a third of the pairs are made that way on purpose.
        const Extended b = i % 3 == 0 ? FarBelow(random, a) : AnyValue(random);
        const Extended got = op(a, b);
        x.Set(a);
        y.Set(b);
        // The oracle call is an argument, so it has stored its result in r before Get starts to
        // work on r.
        const Extended expected = r.Get(oracle(r.get(), x.get(), y.get(), MPFR_RNDN));
        vsMpfr.Count(Agrees(got, expected), [&] {
            return Args(a, b) + " gives " + Describe(got) + ", MPFR " + Describe(expected);
        });
#ifdef VARNEL_X87_REFERENCE
        const Extended unit = native(a, b);
        // Unlike the check against MPFR, this one compares NaNs by their bits as well, sign and
        // payload included.
        vsX87.Count(SameBits(got, unit), [&] {
            return Args(a, b) + " gives " + Describe(got) + ", x87 " + Describe(unit);
        });
#endif
    }
}

#ifdef VARNEL_X87_REFERENCE
// Without the reference the argument is dropped by the preprocessor, so the x87 functions named in
// the tests need not exist.
#define NATIVE(f) f
#else
#define NATIVE(f) nullptr
#endif

TEST_F(ExtendedOracle, Add) {
    CheckBinary(
        "add", 11, [](Extended a, Extended b) { return a + b; }, mpfr_add, NATIVE(x87::Add));
}

TEST_F(ExtendedOracle, Subtract) {
    CheckBinary(
        "subtract", 12, [](Extended a, Extended b) { return a - b; }, mpfr_sub,
        NATIVE(x87::Subtract));
}

TEST_F(ExtendedOracle, Multiply) {
    CheckBinary(
        "multiply", 13, [](Extended a, Extended b) { return a * b; }, mpfr_mul,
        NATIVE(x87::Multiply));
}

TEST_F(ExtendedOracle, Divide) {
    CheckBinary(
        "divide", 14, [](Extended a, Extended b) { return a / b; }, mpfr_div, NATIVE(x87::Divide));
}

TEST_F(ExtendedOracle, SquareRoot) {
    TTally vsMpfr("sqrt");
#ifdef VARNEL_X87_REFERENCE
    TTally vsX87("sqrt against the x87 unit");
#endif
    TSplitMix random(1);
    TBig x, r;
    for (int i = 0; i < kCases; ++i) {
        Extended a = AnyValue(random);
        // Half the inputs are made non-negative, so that most cases compute a root; the negative
        // ones left among the others check the NaN result.
        if (i % 2 == 0) {
            a = a.Abs();
        }
        const Extended got = Sqrt(a);
        x.Set(a);
        const Extended expected = r.Get(mpfr_sqrt(r.get(), x.get(), MPFR_RNDN));
        vsMpfr.Count(Agrees(got, expected), [&] {
            return Describe(a) + " gives " + Describe(got) + ", MPFR " + Describe(expected);
        });
#ifdef VARNEL_X87_REFERENCE
        vsX87.Count(SameBits(got, x87::Sqrt(a)), [&] { return Describe(a); });
#endif
    }
}

TEST_F(ExtendedOracle, Comparison) {
    TTally vsMpfr("comparison");
#ifdef VARNEL_X87_REFERENCE
    TTally vsX87("comparison against the x87 unit");
#endif
    TSplitMix random(2);
    TBig x, y;
    for (int i = 0; i < kCases; ++i) {
        const Extended a = AnyValue(random);
        // Often equal in magnitude, or one unit apart.
        Extended b = AnyValue(random);
        // The pair differs in sign, in the last significand bit, in both or in neither. A
        // significand of all ones is left out because adding 1 would wrap it to 0.
        if (i % 4 == 0 && a.Significand() != ~std::uint64_t{0}) {
            const bool flip = random.Below(2) != 0;
            b = Extended::FromBits(
                static_cast<std::uint16_t>(a.SignAndExponent() ^ (flip ? 0x8000 : 0)),
                a.Significand() + random.Below(2));
        }
        const std::partial_ordering got = a <=> b;
        // With a NaN the three comparisons are all false, so unordered comes out as 2.
        const int code = got < 0 ? -1 : got > 0 ? 1 : got == 0 ? 0 : 2;
        x.Set(a);
        y.Set(b);
        // mpfr_cmp returns 0 for a NaN, which would pass for equality, so the unordered case is
        // asked first. Just the sign of its result has a meaning; the next line reduces it to -1,
        // 0 or 1.
        const int expected = mpfr_unordered_p(x.get(), y.get()) ? 2 : mpfr_cmp(x.get(), y.get());
        const int sign = expected == 2 ? 2 : (expected > 0) - (expected < 0);
        // operator== is checked beside the ordering, and must be false for unordered operands too.
        vsMpfr.Count(code == sign && (a == b) == (sign == 0), [&] {
            return Args(a, b) + " compare " + std::to_string(code) + ", MPFR " +
                   std::to_string(sign);
        });
#ifdef VARNEL_X87_REFERENCE
        vsX87.Count(code == x87::Compare(a, b), [&] { return Args(a, b); });
#endif
    }
}

TEST_F(ExtendedOracle, ToIntegers) {
    TTally truncation("Trunc");
    TTally rounding("RoundToInt64");
    TTally toward("TruncToInt64");
#ifdef VARNEL_X87_REFERENCE
    TTally vsX87("integers against the x87 unit");
#endif
    TSplitMix random(3);
    TBig x, r;
    // Reads whatever r holds at the time of the call, so r must already have been rounded the
    // wanted way. Values outside the 64-bit range give INT64_MIN, which is also what the x87 unit
    // stores for an invalid conversion.
    const auto integer = [&](int ternary) -> std::int64_t {
        (void)ternary;
        return mpfr_fits_intmax_p(r.get(), MPFR_RNDN) ? mpfr_get_sj(r.get(), MPFR_RNDN) : INT64_MIN;
    };
    for (int i = 0; i < kCases; ++i) {
        Extended a = AnyValue(random);
        // Exponents 61 to 63 give magnitudes from 2^61 up to just below 2^64. Those from 2^63 on
        // don't fit a signed 64-bit integer, apart from -2^63 itself, so both sides of the limit
        // are met often.
        if (i % 4 == 0) {
            // An integer or a half near the ends of the 64-bit range.
            a = Extended::FromBits(static_cast<std::uint16_t>((random.Below(2) << 15) |
                                                              (0x3FFF + 61 + random.Below(3))),
                                   (random.Next() | kTopBit) & (~std::uint64_t{0} << 2));
        }
        x.Set(a);
        const Extended truncated = r.Get(mpfr_trunc(r.get(), x.get()));
        truncation.Count(Agrees(Trunc(a), truncated), [&] {
            return Describe(a) + " gives " + Describe(Trunc(a)) + ", MPFR " + Describe(truncated);
        });
        // Uses the truncated value still in r, so it must come before mpfr_rint overwrites r.
        const std::int64_t towardZero = a.IsNaN() ? INT64_MIN : integer(0);
        toward.Count(TruncToInt64(a) == towardZero, [&] {
            return Describe(a) + " gives " + std::to_string(TruncToInt64(a)) + ", MPFR " +
                   std::to_string(towardZero);
        });
        // Rounds x afresh and not the truncated value. Ties go to the even integer: 2.5 gives 2
        // and 3.5 gives 4.
        mpfr_rint(r.get(), x.get(), MPFR_RNDN);
        const std::int64_t nearest = a.IsNaN() ? INT64_MIN : integer(0);
        rounding.Count(RoundToInt64(a) == nearest, [&] {
            return Describe(a) + " gives " + std::to_string(RoundToInt64(a)) + ", MPFR " +
                   std::to_string(nearest);
        });
#ifdef VARNEL_X87_REFERENCE
        vsX87.Count(SameBits(Trunc(a), x87::Trunc(a)) && RoundToInt64(a) == x87::RoundToInt64(a) &&
                        TruncToInt64(a) == x87::TruncToInt64(a),
                    [&] { return Describe(a); });
#endif
    }
}

// Lets MPFR parse the same number from one text: negative, digits 12345 and exponent -5 become
// "-12345e-5", which is -0.12345. No digits at all read as zero. A value that rounds to infinity
// becomes an empty result, matching how DecimalToExtended reports a number that is too large.
std::optional<Extended> OracleRead(const TDecimalText& d) {
    const std::string text = (d.Negative ? "-" : "") + (d.Digits.empty() ? "0" : d.Digits) + "e" +
                             std::to_string(d.Exponent);
    TBig r;
    const int ternary = mpfr_strtofr(r.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
    const Extended value = r.Get(ternary);
    if (value.IsInfinite()) {
        return std::nullopt;
    }
    return value;
}

std::string Shown(const TDecimalText& d) {
    return (d.Negative ? "-" : "") + d.Digits + "e" + std::to_string(d.Exponent);
}

std::string Shown(const std::optional<Extended>& x) {
    return x ? Describe(*x) : std::string("too large");
}

// Two empty results agree; otherwise both must hold a value with the same bits, so +0 and -0
// differ.
bool SameOptional(const std::optional<Extended>& a, const std::optional<Extended>& b) {
    return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}

TEST_F(ExtendedOracle, DecimalReading) {
    TTally vsMpfr("DecimalToExtended");
#ifdef VARNEL_X87_REFERENCE
    TTally vsX87("DecimalToExtended against the x87 unit");
#endif
    TSplitMix random(4);
    for (int i = 0; i < kCases; ++i) {
        const TDecimalText d = i % 2 ? AnyDecimal(random) : TypedAmount(random);
        const std::optional<Extended> got = DecimalToExtended(d.Negative, d.Digits, d.Exponent);
        const std::optional<Extended> expected = OracleRead(d);
        vsMpfr.Count(SameOptional(got, expected), [&] {
            return Shown(d) + " reads " + Shown(got) + ", MPFR " + Shown(expected);
        });
#ifdef VARNEL_X87_REFERENCE
        vsX87.Count(SameOptional(got, x87::ReadDecimal(d.Negative, d.Digits, d.Exponent)),
                    [&] { return Shown(d); });
#endif
    }
}

// The exact decimal midpoint between an extended number and the next: exactly halfway reads
// as the one with the even significand, a little above or below as the nearer one.
TEST_F(ExtendedOracle, DecimalMidpoints) {
    TTally ties("DecimalToExtended at midpoints");
    TSplitMix random(5);
    TBig mid;
    // The sum of two neighbours needs 65 bits: with significands s and s + 1 it is 2s + 1 units.
    // At TBig's usual 64 bits the midpoint would be rounded onto one of the two. Setting the
    // precision discards the value, so it is done before the loop.
    mpfr_set_prec(mid.get(), 66);
    for (int i = 0; i < kCases / 10; ++i) {
        const std::uint64_t significand = random.Next() | kTopBit;
        const auto biased = static_cast<std::uint16_t>(0x3FFF - 300 + random.Below(600));
        const Extended low = Extended::FromBits(biased, significand);
        // After a significand of all ones the next number is the power of two that starts the next
        // exponent. Its significand is even, so the choice of the even neighbour below holds there
        // as well.
        const Extended high = significand == ~std::uint64_t{0}
                                  ? Extended::FromBits(biased + 1, kTopBit)
                                  : Extended::FromBits(biased, significand + 1);
        TBig a(low), b(high);
        mpfr_add(mid.get(), a.get(), b.get(), MPFR_RNDN);  // exact at 66 bits
        mpfr_div_2ui(mid.get(), mid.get(), 1, MPFR_RNDN);
        // 400 digits hold the exact expansion of every midpoint from 2^-300 to 2^300.
        mpfr_exp_t exponent = 0;
        char* text = mpfr_get_str(nullptr, &exponent, 10, 400, mid.get(), MPFR_RNDN);
        const std::string digits = text;
        mpfr_free_str(text);
        // mpfr_get_str returns digits with an implied point in front of them. Moving the point
        // behind all 400 digits lowers the exponent by their number: 1.5 comes back as "1500..."
        // with exponent 1, so its power is 1 - 400 = -399.
        const std::int64_t power = exponent - static_cast<std::int64_t>(digits.size());
        const Extended even = (significand & 1) == 0 ? low : high;
        const auto read = [&](const std::string& ds, std::int64_t e) {
            return DecimalToExtended(false, ds, e);
        };
        const std::optional<Extended> atTie = read(digits, power);
        // One more digit with the power lowered by one adds a tenth of a unit in the last place,
        // far less than the distance to the next extended number.
        const std::optional<Extended> above = read(digits + "1", power - 1);
        std::string below = digits;
        // Makes a number just below the midpoint by borrowing from the last nonzero digit: 1500
        // becomes 1499 and, with the further 9, 1499.9 once the power is lowered. The midpoint is
        // positive, so there is a nonzero digit to find.
        std::size_t last = below.find_last_not_of('0');
        below[last] = static_cast<char>(below[last] - 1);
        for (std::size_t k = last + 1; k < below.size(); ++k) {
            below[k] = '9';
        }
        below += "9";
        const std::optional<Extended> under = read(below, power - 1);
        ties.Count(atTie && SameBits(*atTie, even) && above && SameBits(*above, high) && under &&
                       SameBits(*under, low),
                   [&] {
                       return Describe(low) + " and the next: " + digits + "e" +
                              std::to_string(power);
                   });
    }
}

TEST_F(ExtendedOracle, DecimalWriting) {
    TTally vsMpfr("ScientificDigits");
#ifdef VARNEL_X87_REFERENCE
    TTally vsX87("ScientificDigits against the x87 unit");
#endif
    TSplitMix random(6);
    TBig x;
    for (int i = 0; i < kCases; ++i) {
        Extended a = Writable(random);
        int count = 1 + static_cast<int>(random.Below(21));
        if (i % 4 == 0) {
            count = kShownSignificantDigits;
        }
        if (i % 8 == 1) {
            // An integer of count + 1 digits ending in 5: a tie at count digits.
            std::string digits = RandomDigits(random, static_cast<std::size_t>(count));
            // A leading zero would leave fewer than count + 1 significant digits, and the final 5
            // would then be no tie.
            digits[0] = static_cast<char>('1' + random.Below(9));
            // Odd integers above 2^64, about 1.84 x 10^19, don't fit in 64 bits. A leading 1 keeps
            // most 20-digit numbers below that, so they stay exact ties; longer ones are rounded
            // when read.
            if (count >= 19) {
                digits[0] = '1';
            }
            a = DecimalToExtended(false, digits + "5", 0).value();
            a = a.IsFinite() && a.Significand() != 0 ? a : Extended(5);
        }
        const TScientificDigits got = ScientificDigits(a, count);
        x.Set(a);
        mpfr_exp_t exponent = 0;
        char* text = mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count), x.get(),
                                  MPFR_RNDN);
        // MPFR counts the exponent for 0.ddd and ScientificDigits for d.dd, hence the -1: for 1.5
        // MPFR gives "15" with exponent 1, and the expected exponent is 0.
        TScientificDigits expected{text, static_cast<int>(exponent - 1)};
        mpfr_free_str(text);
        // Zero has no leading digit to take an exponent from, so its expected form is set by hand:
        // count zeros with exponent 0.
        if (a.IsZero()) {
            expected = {std::string(static_cast<std::size_t>(count), '0'), 0};
        }
        vsMpfr.Count(got.Digits == expected.Digits && got.Exponent == expected.Exponent, [&] {
            return Describe(a) + " to " + std::to_string(count) + " digits: " + got.Digits + "e" +
                   std::to_string(got.Exponent) + ", MPFR " + expected.Digits + "e" +
                   std::to_string(expected.Exponent);
        });
#ifdef VARNEL_X87_REFERENCE
        const TScientificDigits unit = x87::ScientificDigits(a, count);
        vsX87.Count(got.Digits == unit.Digits && got.Exponent == unit.Exponent,
                    [&] { return Describe(a) + " to " + std::to_string(count) + " digits"; });
#endif
    }
}

// The core's operations, each step rounded by MPFR.
std::optional<Extended> OracleConversion(Extended amount, bool toSk) {
    if (!amount.IsFinite()) {
        return std::nullopt;
    }
    TBig x(amount), step, result;
    // The rate is applied as two integer steps, each rounded to 64 bits: 1 EUR becomes 301260 and
    // then 30.126. A single multiplication by 30.126, which binary can't hold exactly, could end
    // in a different last bit, so the order and number of steps are part of what is compared.
    const int first = toSk ? mpfr_mul_si(step.get(), x.get(), 301260, MPFR_RNDN)
                           : mpfr_div_si(step.get(), x.get(), 301260, MPFR_RNDN);
    const Extended middle = step.Get(first);
    // An overflow in the first step is an error even if the second would bring the value back into
    // range: 10^4930 x 301260 exceeds the largest extended number, though the final 3.0126 x
    // 10^4931 would not.
    if (middle.IsInfinite()) {
        return std::nullopt;
    }
    step.Set(middle);
    const int second = toSk ? mpfr_div_si(result.get(), step.get(), 10000, MPFR_RNDN)
                            : mpfr_mul_si(result.get(), step.get(), 10000, MPFR_RNDN);
    const Extended value = result.Get(second);
    if (value.IsInfinite()) {
        return std::nullopt;
    }
    return value;
}

// Rounds twice: the product to 64 bits, then to an integer with ties to even. 0.03125 x 10000 =
// 312.5 gives 312. A NaN, an infinity or a product outside the 64-bit range has no result.
std::optional<std::int64_t> OracleCurrency(Extended amount) {
    TBig x(amount), product;
    const Extended rounded = product.Get(mpfr_mul_si(product.get(), x.get(), 10000, MPFR_RNDN));
    if (rounded.IsNaN()) {
        return std::nullopt;
    }
    product.Set(rounded);
    mpfr_rint(product.get(), product.get(), MPFR_RNDN);
    if (!mpfr_fits_intmax_p(product.get(), MPFR_RNDN)) {
        return std::nullopt;
    }
    return mpfr_get_sj(product.get(), MPFR_RNDN);
}

// Turns the exception into an empty optional, so that a refused amount can be compared with an
// oracle that has no result. Converted does the same for the conversions.
std::optional<std::int64_t> Raw(Extended amount) {
    try {
        return AmountToCurrency(amount).Raw();
    } catch (const TMathError&) {
        return std::nullopt;
    }
}

std::optional<Extended> Converted(Extended amount, bool toSk) {
    try {
        return toSk ? SkFromEur(amount, kSkPerEur) : EurFromSk(amount, kSkPerEur);
    } catch (const TMathError&) {
        return std::nullopt;
    }
}

Extended OracleCents(Extended amount) {
    // NaNs, infinities and magnitudes from 10^16 up are expected back unchanged.
    if (!amount.IsFinite() || amount.Abs() >= Dec("1e16")) {
        return amount;
    }
    // The 18 digits correctly rounded by MPFR, from the exact binary value.
    TBig x(amount.Abs());
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, 18, x.get(), MPFR_RNDN);
    const std::string digits = text;
    mpfr_free_str(text);
    // The rounding to cents is done on decimal digits by the reference, with the exponent of the
    // first digit; zero is given exponent 0. Dividing the whole cents by 100 then rounds to the
    // nearest extended number.
    const std::int64_t cents =
        ReferenceCents(digits, amount.IsZero() ? 0 : static_cast<int>(exponent) - 1);
    TBig result;
    mpfr_set_sj(result.get(), cents, MPFR_RNDN);
    const Extended rounded = result.Get(mpfr_div_ui(result.get(), result.get(), 100, MPFR_RNDN));
    // The work above is on the magnitude, so the sign is restored here. A negative amount that
    // comes to 0 cents yields -0, while an amount of -0 yields +0; the comparison by bits tells
    // them apart.
    return amount.SignBit() && !amount.IsZero() ? -rounded : rounded;
}

TEST_F(ExtendedOracle, CoreOperations) {
    TTally conversions("SkFromEur and EurFromSk");
    TTally currency("AmountToCurrency");
    TTally cents("RoundToCents");
#ifdef VARNEL_X87_REFERENCE
    // Counted four times in each pass: both conversions, the Currency and the cents. The total in
    // a failure message is therefore four times kCases.
    TTally vsX87("core operations against the x87 unit");
#endif
    TSplitMix random(7);
    int ties = 0;
    for (int i = 0; i < kCases; ++i) {
        const TDecimalText d = TypedAmount(random);
        Extended amount = DecimalToExtended(d.Negative, d.Digits, d.Exponent).value();
        if (i % 8 == 0) {
            amount = AnyAmount(random);
        } else if (i % 8 == 1) {
            amount = EurFromSk(amount, kSkPerEur);  // the EUR field's amounts
        }
        for (const bool toSk : {true, false}) {
            const std::optional<Extended> got = Converted(amount, toSk);
            const std::optional<Extended> expected = OracleConversion(amount, toSk);
            conversions.Count(SameOptional(got, expected), [&] {
                return Describe(amount) + (toSk ? " to Sk " : " to EUR ") + Shown(got) + ", MPFR " +
                       Shown(expected);
            });
#ifdef VARNEL_X87_REFERENCE
            vsX87.Count(SameOptional(got, toSk ? x87::SkFromEur(amount, kSkPerEur)
                                               : x87::EurFromSk(amount, kSkPerEur)),
                        [&] { return Describe(amount) + (toSk ? " to Sk" : " to EUR"); });
#endif
        }
        const std::optional<std::int64_t> raw = Raw(amount);
        const std::optional<std::int64_t> expectedRaw = OracleCurrency(amount);
        currency.Count(raw == expectedRaw, [&] {
            return Describe(amount) + " gives " + (raw ? std::to_string(*raw) : "error") +
                   ", MPFR " + (expectedRaw ? std::to_string(*expectedRaw) : "error");
        });
        const Extended product = amount * 10000;
        // Counts the products that lie exactly half way between two integers, of either sign. The
        // test for a finite product comes first, as the subtraction would give NaN for an infinite
        // one.
        if (product.IsFinite() && Trunc(product) != product &&
            (product - Trunc(product)).Abs() == Dec("0.5")) {
            ++ties;
        }
#ifdef VARNEL_X87_REFERENCE
        const std::optional<Currency> unit = x87::AmountToCurrency(amount);
        vsX87.Count(raw == (unit ? std::optional<std::int64_t>(unit->Raw()) : std::nullopt),
                    [&] { return Describe(amount) + " to Currency"; });
#endif
        const Extended paid = RoundToCents(amount);
        const Extended expectedPaid = OracleCents(amount);
        cents.Count(Agrees(paid, expectedPaid), [&] {
            return Describe(amount) + " gives " + Describe(paid) + ", MPFR " +
                   Describe(expectedPaid);
        });
#ifdef VARNEL_X87_REFERENCE
        vsX87.Count(SameBits(paid, x87::RoundToCents(amount)),
                    [&] { return Describe(amount) + " to cents"; });
#endif
    }
    // The typed amounts ending in 5 at the fifth decimal must keep putting products on ties.
    EXPECT_GT(ties, kCases / 20);
}

// AddPieces with each step rounded by MPFR.
std::optional<std::optional<Extended>> OraclePieces(Extended amount, Currency face, int pieces) {
    // The result has two levels: an empty outer optional stands for the error AddPieces throws, an
    // empty inner one for a sum it refuses. An amount that doesn't fit a Currency is an error
    // before any piece is looked at, and this also ensures that its whole part fits 64 bits below.
    if (!OracleCurrency(amount)) {
        return std::nullopt;
    }
    TBig x(amount), whole, fraction;
    mpfr_trunc(whole.get(), x.get());
    std::int64_t units = mpfr_get_sj(whole.get(), MPFR_RNDZ);
    // Get is called here to put the difference on the subnormal grid; its return value isn't
    // needed. The fraction keeps the amount's sign, so -1.25 splits into -1 and -25,000,000
    // hundred-millionths.
    fraction.Get(mpfr_sub(fraction.get(), x.get(), whole.get(), MPFR_RNDN));
    const Extended scaled =
        fraction.Get(mpfr_mul_si(fraction.get(), fraction.get(), 100'000'000, MPFR_RNDN));
    fraction.Set(scaled);
    mpfr_rint(fraction.get(), fraction.get(), MPFR_RNDN);
    const std::int64_t hundredMillionths = mpfr_get_sj(fraction.get(), MPFR_RNDN);
    // The addition itself is done on integers, so rounding occurs just in splitting the amount
    // before it and in joining the parts after it.
    const auto added = ReferenceAddPieces(units, hundredMillionths, face.Raw(), pieces);
    if (!added) {
        return std::optional<Extended>();
    }
    units = added->Units;
    TBig part, sum, integer;
    mpfr_set_sj(part.get(), added->HundredMillionths, MPFR_RNDN);
    // The fraction is rounded once as a quotient and again when added to the units. Dividing one
    // combined integer by 100,000,000 would round once and could differ in the last bit.
    part.Set(part.Get(mpfr_div_si(part.get(), part.get(), 100'000'000, MPFR_RNDN)));
    mpfr_set_sj(integer.get(), units, MPFR_RNDN);
    const Extended result = sum.Get(mpfr_add(sum.get(), integer.get(), part.get(), MPFR_RNDN));
    // A sum that no longer fits a Currency is an error and not a refusal.
    if (!OracleCurrency(result)) {
        return std::nullopt;
    }
    return std::optional<Extended>(result);
}

TEST_F(ExtendedOracle, AddPieces) {
    TTally vsMpfr("AddPieces");
#ifdef VARNEL_X87_REFERENCE
    TTally vsX87("AddPieces against the x87 unit");
#endif
    TSplitMix random(8);
    // Raw Currency values count ten-thousandths: 50,000,000 is 5000, 100 is 0.01, and 3 is 0.0003,
    // less than a cent.
    const std::int64_t faces[] = {50'000'000, 5'000'000, 5'000, 100, 2'000, 10, 3};
    for (int i = 0; i < kCases; ++i) {
        const TDecimalText d = TypedAmount(random);
        Extended amount = DecimalToExtended(d.Negative, d.Digits, d.Exponent).value();
        if (i % 4 == 0) {
            amount = EurFromSk(amount, kSkPerEur);
        }
        const Currency face = Currency::FromRaw(faces[random.Below(std::size(faces))]);
        // From -3 to 3, so pieces are also taken away, and zero pieces occur too.
        const int pieces = static_cast<int>(random.Below(7)) - 3;
        std::optional<std::optional<Extended>> got;
        // A TMathError leaves got empty, the outer level that OraclePieces uses for an error.
        try {
            got = AddPieces(amount, face, pieces);
        } catch (const TMathError&) {
        }
        const auto expected = OraclePieces(amount, face, pieces);
        const auto shown = [](const std::optional<std::optional<Extended>>& r) {
            return !r ? std::string("error") : !*r ? std::string("refused") : Describe(**r);
        };
        vsMpfr.Count(
            got.has_value() == expected.has_value() && (!got || SameOptional(*got, *expected)),
            [&] {
                return Describe(amount) + " + " + std::to_string(pieces) + " x " +
                       std::to_string(face.Raw()) + " gives " + shown(got) + ", MPFR " +
                       shown(expected);
            });
#ifdef VARNEL_X87_REFERENCE
        const x87::TPiecesResult unit = x87::AddPieces(amount, face, pieces);
        // The unit reports an error by a flag, so an empty got must coincide with it; the sums are
        // compared when got holds a result.
        vsX87.Count(!got.has_value() == unit.Thrown && (!got || SameOptional(*got, unit.Sum)),
                    [&] { return Describe(amount) + " + " + std::to_string(pieces) + " pieces"; });
#endif
    }
}

}  // namespace
