/*
 * Tests how number text is read, written and edited under different decimal and thousands
 * separators. Tables cover the strict ParseNumber, the forgiving path through normalising and
 * ReadNumber, FormatNumber, and the field helpers that regroup text and vet keystrokes. For
 * rounding there is a separate reference: ExactDecimal expands a binary number into decimal
 * digits, Midpoint finds the tie between neighbours from Next and Previous, and Text turns the
 * result into input for ParseNumber. SampleNumbers supplies the values for those tests, which
 * expect the nearest extended number with ties going to the even significand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/conversion.h"
#include "tests/support/extended_text.h"
#include "tests/support/same_number.h"
#include "tests/support/utf16.h"
#include "text/number_text.h"

namespace {

using namespace std::string_literals;

// Comma decimal with a space, comma decimal with a no-break space (Qt's Slovak data), and
// point decimal with comma thousands.
constexpr TSeparators kSpace{u',', u' '};
// Differs from kSpace only in the thousands character, which lets the tables show that a plain
// space is not taken for a no-break space inside a number.
constexpr TSeparators kNoBreak{u',', u'\u00A0'};
constexpr TSeparators kPoint{u'.', u','};

// One digit is always written before the separator and up to eight decimals follow where they are
// not zero. EditPattern(8) must produce this same text.
const std::u16string kEditPattern = u"0.########"s;

// Lets a failure message print a refused text as well as a number.
std::string Describe(const std::optional<Extended>& value) {
    return value ? Describe(*value) : std::string("not a number");
}

// The ends of the range and the encodings next to them.
constexpr Extended kSmallestSubnormal = Extended::FromBits(0, 1);
// FromBits takes the sign and exponent word first, then the 64-bit significand, whose top bit is
// the explicit integer bit. Subnormals have exponent 0 and that bit clear, so the largest has the
// 63 bits below it set.
constexpr Extended kLargestSubnormal = Extended::FromBits(0, 0x7FFFFFFFFFFFFFFF);
// One step above kLargestSubnormal: the integer bit is set and the exponent field becomes 1.
constexpr Extended kSmallestNormal = Extended::FromBits(1, 0x8000000000000000);
constexpr Extended kBelowLargest = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFE);
// 0x7FFE is the highest exponent of a finite number, as 0x7FFF is kept for infinities and NaN.
constexpr Extended kLargest = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
constexpr Extended kNaN = Extended::FromBits(0x7FFF, 0xC000000000000000);

// A locale may give no group separator or one of two characters, and neither fits a single
// char16_t. The expected fallback is the mark that is not the decimal one: a point beside a comma,
// a comma beside a point. A missing decimal separator becomes a point.
TEST(NumberText, SeparatorsOf) {
    const struct {
        const char* name;
        std::u16string decimal;
        std::u16string group;
        char16_t expectedDecimal;
        char16_t expectedThousands;
    } rows[] = {
        {"slovak", u",", u"\u00A0", u',', u'\u00A0'},
        {"english", u".", u",", u'.', u','},
        {"no_group_after_a_comma", u",", u"", u',', u'.'},
        {"no_group_after_a_point", u".", u"", u'.', u','},
        {"two_character_group", u",", u"\u00A0\u00A0", u',', u'.'},
        {"no_decimal_point", u"", u" ", u'.', u' '},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TSeparators got = SeparatorsOf(row.decimal, row.group);
        EXPECT_EQ(got.Decimal, row.expectedDecimal);
        EXPECT_EQ(got.Thousands, row.expectedThousands);
    }
}

TEST(NumberText, EditPattern) {
    EXPECT_EQ(EditPattern(8), kEditPattern);
    // Without decimals the pattern has no separator either, so no stray mark can follow the digit.
    EXPECT_EQ(EditPattern(0), u"0");
}

// ParseNumber is the strict reader. It allows spaces at both ends, one sign, one decimal separator
// and an exponent, but no thousands separators and no digits of other scripts. A separator alone
// counts as zero and a bare "1E" as 1, while a sign or an exponent alone is refused. Too large a
// number is refused, whereas too small a one becomes zero and keeps its sign.
TEST(ParseNumber, Table) {
    const std::optional<Extended> none;
    struct Row {
        const char* name;
        std::u16string text;
        TSeparators separators;
        // No value means the text must be refused, which is different from reading it as zero.
        std::optional<Extended> expected;
    } rows[] = {
        {"digits", u"1234"s, kSpace, Dec("1234")},
        {"decimal_comma", u"12,5"s, kSpace, Dec("12.5")},
        {"decimal_point_locale", u"12.5"s, kPoint, Dec("12.5")},
        {"point_is_not_the_comma_locale_separator", u"12.5"s, kSpace, none},
        {"spaces_around", u"  7  "s, kSpace, Dec("7")},
        {"plus", u"+5"s, kSpace, Dec("5")},
        {"minus", u"-12,5"s, kSpace, Dec("-12.5")},
        {"leading_zeros", u"0012"s, kSpace, Dec("12")},
        {"trailing_separator", u"12,"s, kSpace, Dec("12")},
        {"separator_alone_is_zero", u","s, kSpace, Dec("0")},
        {"signed_separator_alone_is_minus_zero", u"-,"s, kSpace, Dec("-0")},
        {"minus_zero", u"-0"s, kSpace, Dec("-0")},
        {"exponent", u"1,5E3"s, kSpace, Dec("1500")},
        {"exponent_lower_case_negative", u"25e-1"s, kSpace, Dec("2.5")},
        {"exponent_without_digits_is_zero", u"1E"s, kSpace, Dec("1")},
        {"exponent_sign_without_digits", u"1E+"s, kSpace, Dec("1")},
        {"separator_then_exponent", u",E5"s, kSpace, Dec("0")},
        {"empty", u""s, kSpace, none},
        {"spaces_only", u"   "s, kSpace, none},
        {"sign_alone", u"+"s, kSpace, none},
        {"exponent_alone", u"E5"s, kSpace, none},
        {"two_separators", u"1,2,3"s, kSpace, none},
        {"inner_space", u"1 2"s, kSpace, none},
        {"thousands_separator_not_skipped", u"1 234"s, kNoBreak, none},
        {"letter_after", u"12a"s, kSpace, none},
        {"sign_after_digits", u"12-"s, kSpace, none},
        {"two_signs", u"--1"s, kSpace, none},
        {"space_after_sign", u"- 1"s, kSpace, none},
        {"arabic_indic_digits", u"\u0661\u0662"s, kSpace, none},
        {"fullwidth_digits", u"\uFF11\uFF12"s, kSpace, none},
        {"tab_is_not_a_space", u"\t1"s, kSpace, none},
        {"nul_inside", std::u16string(u"1\u00002", 3), kSpace, none},
        {"largest_extended", u"1,18973149535723176502E4932"s, kSpace, kLargest},
        {"rounds_beyond_largest", u"1,18973149535723176509E4932"s, kSpace, none},
        {"overflow", u"1E5000"s, kSpace, none},
        {"huge_exponent", u"1E99999999999999999999999"s, kSpace, none},
        {"zero_with_huge_exponent", u"0E99999999999999999999999"s, kSpace, Dec("0")},
        {"smallest_normal", u"3,36210314311209350626E-4932"s, kSpace, kSmallestNormal},
        {"smallest_subnormal", u"3,6451995318824746025E-4951"s, kSpace, kSmallestSubnormal},
        {"below_half_smallest_subnormal", u"1,8E-4951"s, kSpace, Dec("0")},
        {"negative_underflow_keeps_sign", u"-1E-5000"s, kSpace, Dec("-0")},
        {"huge_negative_exponent", u"1E-99999999999999999999999"s, kSpace, Dec("0")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Extended> got = ParseNumber(row.text, row.separators);
        EXPECT_TRUE(SameNumber(got, row.expected))
            << Describe(got) << " expected " << Describe(row.expected);
    }
}

// Digits and exponent have to be weighed together, without cutting off long input or overflowing a
// counter.
TEST(ParseNumber, LongTextsStayExact) {
    // A million zeros before the digit; a million digits after.
    const std::u16string tiny = u"0,"s + std::u16string(1'000'000, u'0') + u"1E1000005"s;
    EXPECT_TRUE(SameNumber(ParseNumber(tiny, kSpace), Extended(10000)));
    // The last 1 lies far below the precision of an extended number, so the text must round to
    // plain 2.5.
    const std::u16string longFraction = u"2,5"s + std::u16string(1'000'000, u'0') + u"1"s;
    EXPECT_TRUE(SameNumber(ParseNumber(longFraction, kSpace), Dec("2.5")));
    // A hundred thousand nines come close to 10^100000, well past the largest extended number near
    // 1.19 x 10^4932, even though no exponent is written.
    const std::u16string manyDigits = std::u16string(100'000, u'9');
    EXPECT_FALSE(ParseNumber(manyDigits, kSpace).has_value());
    EXPECT_FALSE(ParseNumber(std::u16string(1'000'000, u'+'), kSpace).has_value());
}

// Exact decimal arithmetic on digit strings: a slow reference for the rounding.
struct TDecimal {
    std::string Digits;     // no sign
    std::int64_t Exponent;  // value = Digits x 10^Exponent
};

// The exact decimal expansion of a positive finite extended number, significand x 2^power
// worked out in base 10^9 limbs (least significant first): slow and obviously right.
TDecimal ExactDecimal(Extended value) {
    // The mask takes off the sign bit, which plays no part here because the value has to be
    // positive.
    const int biased = value.SignAndExponent() & 0x7FFF;
    // Takes off the bias of 16383 and the 63 bits after the integer bit. Subnormals use the same
    // power as exponent 1. For the value 1 the field is 16383, so the power is -63 and the
    // significand 2^63 makes up for it.
    int power = (biased == 0 ? 1 : biased) - 16383 - 63;
    std::vector<std::uint64_t> limbs;
    // A zero significand would leave the list empty, and limbs.back() below needs at least one
    // limb.
    for (std::uint64_t rest = value.Significand(); rest != 0; rest /= 1'000'000'000) {
        limbs.push_back(rest % 1'000'000'000);
    }
    // Multiplies the whole number in place, from the least significant limb up. A limb is below
    // 10^9 and the factors used are at most 2^29, so product plus carry stays far within 64 bits.
    const auto times = [&limbs](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs) {
            const std::uint64_t product = limb * factor + carry;
            limb = product % 1'000'000'000;
            carry = product / 1'000'000'000;
        }
        // What is carried out of the top limb becomes a new limb; without this the leading digits
        // would be lost.
        for (; carry != 0; carry /= 1'000'000'000) {
            limbs.push_back(carry % 1'000'000'000);
        }
    };
    // x 2^k is exact; x 2^-k is x 5^k / 10^k.
    std::int64_t exponent = 0;
    // Up to 29 doublings go into one multiplication to keep the number of passes down. The step in
    // the loop header equals the one in the body, since power does not change in between.
    for (; power > 0; power -= std::min(power, 29)) {
        times(std::uint64_t{1} << std::min(power, 29));
    }
    // Twelve is the largest step used here, and 5^12 = 244,140,625 is still below the limb base.
    for (; power < 0; power += std::min(-power, 12)) {
        const int step = std::min(-power, 12);
        std::uint64_t five = 1;
        for (int i = 0; i < step; ++i) {
            five *= 5;
        }
        times(five);
        // Each halving is a multiplication by 5 and a shift by one decimal place. For the value 1
        // this gives 2^63 x 5^63 = 10^63 with exponent -63.
        exponent -= step;
    }
    // The top limb is printed without padding, so the digits do not start with zeros.
    std::string digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs[i]);
        // Lower limbs need their leading zeros back. The limbs 5 and 1, least significant first,
        // mean 1000000005; without padding they would read as 15.
        digits += std::string(9 - limb.size(), '0') + limb;
    }
    return {digits, exponent};
}

// Adds from the right, reading missing digits of the shorter text as 0. For "95" and "7" the
// digits are 5 + 7 = 12, then 9 + 1 = 10, then the carry alone: "102". Both texts must be aligned
// to the same exponent beforehand.
std::string AddDigits(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int digit = x + y + carry;
        sum.insert(sum.begin(), static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    return sum;
}

// Works from the right like AddDigits: for "15", 25 leaves 5 and carries 2, then 5 + 2 = 7, giving
// "75".
std::string TimesFive(const std::string& a) {
    std::string result;
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int digit = (a[i] - '0') * 5 + carry;
        result.insert(result.begin(), static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    // One digit is enough here, because the largest step is 9 x 5 + 4 = 49 and so the carry never
    // exceeds 4.
    if (carry != 0) {
        result.insert(result.begin(), static_cast<char>('0' + carry));
    }
    return result;
}

// The exact midpoint of two positive numbers: (a + b) x 5 x 10^(e - 1).
TDecimal Midpoint(TDecimal a, TDecimal b) {
    // Both numbers are brought to the smaller exponent by appending zeros, which keeps their
    // values and makes the digits line up. The differences cannot be negative.
    const std::int64_t exponent = std::min(a.Exponent, b.Exponent);
    a.Digits.append(static_cast<std::size_t>(a.Exponent - exponent), '0');
    b.Digits.append(static_cast<std::size_t>(b.Exponent - exponent), '0');
    // Halving would not always give whole digits, so the sum is multiplied by 5 and the exponent
    // lowered by one. For 1 and 2 the sum 3 becomes 15 x 10^-1, which is 1.5.
    return {TimesFive(AddDigits(a.Digits, b.Digits)), exponent - 1};
}

std::u16string Text(const TDecimal& d, const char* nudge = "") {
    // nudge "1" adds a tiny amount below the last digit, "-" takes it away.
    std::string digits = d.Digits;
    std::int64_t exponent = d.Exponent;
    // An extra digit 1 one place lower lifts the number slightly: 15 becomes 151 with exponent -1,
    // or 15.1.
    if (std::strcmp(nudge, "+") == 0) {
        digits += '1';
        --exponent;
    } else if (std::strcmp(nudge, "-") == 0) {
        // The extra 0 gives one place to borrow from: 15 becomes 150 with exponent -1, then 149,
        // or 14.9.
        digits += '0';
        --exponent;
        std::size_t i = digits.size() - 1;
        // Borrows through trailing zeros until it meets a digit it can lower. The loop relies on a
        // nonzero digit being there, so the number must be positive.
        while (digits[i] == '0') {
            digits[i--] = '9';
        }
        --digits[i];
    }
    // The text is a whole number with an exponent and has no decimal separator, so it reads the
    // same with whichever separators are passed.
    return U16(digits + "E" + std::to_string(exponent));
}

// Decides ties. Of two neighbouring numbers exactly one is even, also across a change of exponent,
// where an all-ones significand is followed by 2^63.
bool EvenSignificand(Extended value) {
    return (value.Significand() & 1) == 0;
}

// The next extended number up from a positive finite one.
Extended Next(Extended value) {
    const std::uint16_t exponent = value.SignAndExponent();
    const std::uint64_t significand = value.Significand();
    // A full significand runs over into the next exponent, starting again with just the integer
    // bit. For kLargest this would yield the exponent of infinity, so that value must not be
    // passed in.
    if (significand == ~std::uint64_t{0}) {
        return Extended::FromBits(static_cast<std::uint16_t>(exponent + 1), std::uint64_t{1} << 63);
    }
    // Adding 1 here would set the integer bit while the exponent field stayed 0. The normal
    // encoding of that number has exponent 1.
    if (exponent == 0 && significand == kLargestSubnormal.Significand()) {
        return kSmallestNormal;
    }
    return Extended::FromBits(exponent, significand + 1);
}

// Positive finite extended numbers across the range, subnormals and edges included.
std::vector<Extended> SampleNumbers() {
    // The edges are listed by hand, since random exponents and mantissas would hardly ever hit
    // them.
    std::vector<Extended> values = {kSmallestSubnormal,
                                    Extended::FromBits(0, 2),
                                    Extended::FromBits(0, 3),
                                    kLargestSubnormal,
                                    kSmallestNormal,
                                    kBelowLargest,
                                    1,
                                    Dec("0.1"),
                                    Dec("30.126"),
                                    Dec("1e18")};
    // The engine's numbers are the same in every standard library.
    std::mt19937_64 random(20090101);
    for (int i = 0; i < 60; ++i) {
        // The remainder runs from 0 to 0x7FFE, which leaves out the exponent of infinities and
        // NaN.
        const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        std::uint64_t mantissa = random();
        // Makes the encoding valid: exponent 0 needs the integer bit clear, which the shift does,
        // and other exponents need it set.
        mantissa = exponent == 0 ? mantissa >> 1 : mantissa | (std::uint64_t{1} << 63);
        // Leaves out kLargest, because the tests call Next on each sample and there is no finite
        // number above it.
        if (exponent < 0x7FFE || mantissa != ~std::uint64_t{0}) {
            values.push_back(Extended::FromBits(exponent, mantissa));
        }
    }
    return values;
}

// The midpoint is the hardest input for a reader, since the last of its many digits decides the
// result. Exactly on it the even neighbour wins, and the slightest change either way must select
// the neighbour on that side.
TEST(ParseNumber, MidpointsRoundToEven) {
    const TSeparators separators = kPoint;
    for (const Extended value : SampleNumbers()) {
        const Extended next = Next(value);
        SCOPED_TRACE(Describe(value));
        const TDecimal midpoint = Midpoint(ExactDecimal(value), ExactDecimal(next));
        const Extended even = EvenSignificand(value) ? value : next;
        EXPECT_TRUE(SameNumber(ParseNumber(Text(midpoint), separators), even));
        EXPECT_TRUE(SameNumber(ParseNumber(Text(midpoint, "+"), separators), next));
        EXPECT_TRUE(SameNumber(ParseNumber(Text(midpoint, "-"), separators), value));
        // Rounding has to mirror for negative numbers; a reader that rounded towards one end of
        // the number line would fail here.
        EXPECT_TRUE(SameNumber(ParseNumber(u"-"s + Text(midpoint, "-"), separators), -value));
    }
}

// The next extended number down from a positive finite one.
Extended Previous(Extended value) {
    const std::uint16_t exponent = value.SignAndExponent();
    const std::uint64_t significand = value.Significand();
    // The smallest significand of an exponent steps down to the full significand of the exponent
    // below.
    if (significand == std::uint64_t{1} << 63 && exponent > 1) {
        return Extended::FromBits(static_cast<std::uint16_t>(exponent - 1), ~std::uint64_t{0});
    }
    // The step from normal to subnormal has to be handled apart, because exponent 0 goes without
    // the integer bit.
    if (exponent == 1 && significand == std::uint64_t{1} << 63) {
        return kLargestSubnormal;
    }
    // From the smallest subnormal this leads to zero, which ExactDecimal cannot expand; the caller
    // has to treat that value separately.
    return Extended::FromBits(exponent, significand - 1);
}

// -1, 0 or 1 as a is below, equal to or above b.
int CompareDecimals(TDecimal a, TDecimal b) {
    // Digit texts can be compared only at the same scale, so both are first extended to the
    // smaller exponent, as in Midpoint.
    const std::int64_t exponent = std::min(a.Exponent, b.Exponent);
    a.Digits.append(static_cast<std::size_t>(a.Exponent - exponent), '0');
    b.Digits.append(static_cast<std::size_t>(b.Exponent - exponent), '0');
    // A text of nothing but zeros has no first nonzero digit; the minimum then limits the erase to
    // the whole text, and zero becomes an empty string.
    a.Digits.erase(0, std::min(a.Digits.find_first_not_of('0'), a.Digits.size()));
    b.Digits.erase(0, std::min(b.Digits.find_first_not_of('0'), b.Digits.size()));
    // Once leading zeros are gone, the longer text is the larger number, and for equal lengths
    // alphabetical order is numerical order.
    if (a.Digits.size() != b.Digits.size()) {
        return a.Digits.size() < b.Digits.size() ? -1 : 1;
    }
    return a.Digits < b.Digits ? -1 : a.Digits > b.Digits ? 1 : 0;
}

// d rounded to count significant digits, ties to even.
TDecimal Rounded(TDecimal d, std::size_t count) {
    // Nothing is padded here, so the result may have fewer digits than asked for.
    if (d.Digits.size() <= count) {
        return d;
    }
    const std::string dropped = d.Digits.substr(count);
    // Each digit cut off raises the exponent by one, which keeps the magnitude.
    d.Exponent += static_cast<std::int64_t>(dropped.size());
    d.Digits.resize(count);
    // Above half means a first dropped digit over 5, or a 5 with something other than zero behind
    // it. A 5 followed by zeros alone is a tie.
    const bool aboveHalf =
        dropped[0] > '5' ||
        (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
    const bool half = dropped[0] == '5' && !aboveHalf;
    // A tie goes up only from an odd digit: to two digits, 125 becomes 12 x 10 and 135 becomes 14
    // x 10.
    if (aboveHalf || (half && (d.Digits.back() - '0') % 2 == 1)) {
        std::size_t i = d.Digits.size();
        // The carry turns trailing nines into zeros and stops at the first digit it can raise.
        while (i > 0 && d.Digits[i - 1] == '9') {
            d.Digits[--i] = '0';
        }
        // Every kept digit was a nine. Rounding 996 to two digits gives 99, then 00, then 100; the
        // last zero is dropped and the exponent raised again, leaving 10 x 10^2 = 1000.
        if (i == 0) {
            d.Digits.insert(d.Digits.begin(), '1');
            d.Digits.pop_back();
            ++d.Exponent;
        } else {
            ++d.Digits[i - 1];
        }
    }
    return d;
}

// The shortest correctly rounded digits that lie within the value's rounding interval, the
// text a shortest writer gives, read back as the value.
TEST(ParseNumber, ShortestTextsRoundTrip) {
    for (const Extended value : SampleNumbers()) {
        const TDecimal exact = ExactDecimal(value);
        // The number below the smallest subnormal is zero, so zero is given directly as the lower
        // bound and Previous is not used.
        const TDecimal low = value.Significand() == 1 && value.SignAndExponent() == 0
                                 ? TDecimal{"0", 0}
                                 : Midpoint(ExactDecimal(Previous(value)), exact);
        const TDecimal high = Midpoint(exact, ExactDecimal(Next(value)));
        // Tries one digit first and adds more until the text falls within the interval, so the
        // first hit is the shortest. A 64-bit significand needs at most 21 digits to be told from
        // its neighbours.
        for (std::size_t count = 1; count <= 21; ++count) {
            const TDecimal written = Rounded(exact, count);
            const int fromLow = CompareDecimals(written, low);
            const int fromHigh = CompareDecimals(written, high);
            // A text exactly on a bound is a tie and comes back as this value only if its
            // significand is even.
            const bool within = (fromLow > 0 && fromHigh < 0) ||
                                ((fromLow == 0 || fromHigh == 0) && EvenSignificand(value));
            if (within) {
                SCOPED_TRACE(Utf8(Text(written)));
                EXPECT_TRUE(SameNumber(ParseNumber(Text(written), kPoint), value));
                break;
            }
            ASSERT_LT(count, 21u) << "21 digits always lie within: " << Describe(value);
        }
    }
}

// Both functions trim outer spaces, take out thousands separators, turn a remaining point or comma
// into the decimal separator, and complete an empty text to "0" and a lone minus to "-0". They
// part over foreign characters: the check form keeps them so that they can be refused, while the
// read form drops them.
TEST(Normalise, Table) {
    struct Row {
        const char* name;
        std::u16string text;
        TSeparators separators;
        // With no-break spaces as thousands separator, "1 234" keeps its plain space here and so
        // fails a strict parse, although the read form is "1234".
        std::u16string check;
        std::u16string read;
    } rows[] = {
        {"grouped_with_spaces_around", u" 1 234,5 "s, kSpace, u"1234,5"s, u"1234,5"s},
        {"point_becomes_comma", u"12.5"s, kSpace, u"12,5"s, u"12,5"s},
        {"comma_is_thousands_in_point_locale", u"1,234.5"s, kPoint, u"1234.5"s, u"1234.5"s},
        {"no_break_space_removed", u"1\u00A0234"s, kNoBreak, u"1234"s, u"1234"s},
        {"plain_space_inside_kept_for_check", u"1 234"s, kNoBreak, u"1 234"s, u"1234"s},
        {"empty_is_zero", u""s, kSpace, u"0"s, u"0"s},
        {"spaces_only_is_zero", u"   "s, kSpace, u"0"s, u"0"s},
        {"minus_alone", u"-"s, kSpace, u"-0"s, u"-0"s},
        {"plus_alone_stays", u"+"s, kSpace, u"+"s, u"+"s},
        {"letters_dropped_for_read", u"12 abc 34"s, kSpace, u"12abc34"s, u"1234"s},
        {"exponent_dropped_for_read", u"1E5"s, kSpace, u"1E5"s, u"15"s},
        {"line_breaks_dropped", u"12\r\n34"s, kSpace, u"12\r\n34"s, u"1234"s},
        {"right_to_left_mark_dropped", u"\u200F12"s, kSpace, u"\u200F12"s, u"12"s},
        {"other_digits_dropped", u"1\u0662"s, kSpace, u"1\u0662"s, u"1"s},
        {"only_junk_is_zero", u"abc"s, kSpace, u"abc"s, u"0"s},
        {"signs_kept_anywhere", u"1-2+"s, kSpace, u"1-2+"s, u"1-2+"s},
        {"both_marks_become_decimal", u"1.2,3"s, kNoBreak, u"1,2,3"s, u"1,2,3"s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NormaliseForCheck(row.text, row.separators), row.check);
        EXPECT_EQ(NormaliseForRead(row.text, row.separators), row.read);
    }
}

// ReadNumber forgives junk, but the exponent depends on where the text comes from. In a user's
// text the E is dropped and its digits stay, so "1E18" reads as 118. A text from the field keeps
// its exponent if the number is large enough: "1,5E20" stays 1.5e20, whereas "1,5E17" reads as
// 1.517.
TEST(ReadNumber, Table) {
    const std::optional<Extended> none;
    constexpr TTextOrigin kUser = TTextOrigin::User;
    constexpr TTextOrigin kField = TTextOrigin::Field;
    struct Row {
        const char* name;
        std::u16string text;
        TTextOrigin origin;
        std::optional<Extended> expected;
    } rows[] = {
        {"grouped", u"1 234,5"s, kUser, Dec("1234.5")},
        {"pasted_junk_around_digits", u"12 abc 34"s, kUser, Dec("1234")},
        {"empty_is_zero", u""s, kUser, Dec("0")},
        {"minus_alone_is_minus_zero", u"-"s, kUser, Dec("-0")},
        {"plus_alone", u"+"s, kUser, none},
        {"typed_exponent_is_dropped", u"1E5"s, kUser, Dec("15")},
        {"two_decimal_separators", u"1,234,5"s, kUser, none},
        {"written_exponent_form_reads_back", u"1,5E20"s, kField, Dec("1.5e20")},
        {"written_negative_exponent_form", u"-1E18"s, kField, Dec("-1e18")},
        {"small_exponent_form_is_dropped", u"1,5E17"s, kField, Dec("1.517")},
        {"written_plain_text", u"1234,5"s, kField, Dec("1234.5")},
        // Regression: any text in the exponent form from 10^18 on kept its exponent.
        {"typed_large_exponent_is_dropped", u"1E18"s, kUser, Dec("118")},
        {"pasted_large_exponent_is_dropped", u"1,5E20"s, kUser, Dec("1.52")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Extended> got = ReadNumber(row.text, kSpace, row.origin);
        EXPECT_TRUE(SameNumber(got, row.expected))
            << Describe(got) << " expected " << Describe(row.expected);
    }
}

TEST(FormatNumber, Table) {
    // A quotient with endless decimals, which shows rounding at two, four and eight places.
    const Extended eurOf100Sk = EurFromSk(100, kSkPerEur);
    struct Row {
        const char* name;
        Extended value;
        // In a pattern, 0 stands for a digit that is always written, # for one left out when it is
        // zero, and a leading comma asks for thousands groups. The separators written come from
        // the locale, not from the pattern.
        std::u16string pattern;
        TSeparators separators;
        // Halves round away from zero, so 0.125 gives 0,13 and -0.125 gives -0,13. A result that
        // rounds to zero carries no sign. From 10^18 on the pattern gives way to an exponent form
        // with up to 15 digits and no groups.
        std::u16string expected;
    } rows[] = {
        {"edit_decimals_optional", Dec("1234.5"), kEditPattern, kSpace, u"1234,5"s},
        {"edit_integer_has_no_separator", Dec("12"), kEditPattern, kSpace, u"12"s},
        {"edit_four_billionths_is_zero", Dec("4e-9"), kEditPattern, kSpace, u"0"s},
        {"edit_five_billionths_rounds_up", Dec("5e-9"), kEditPattern, kSpace, u"0,00000001"s},
        {"edit_negative", Dec("-2.5"), kEditPattern, kSpace, u"-2,5"s},
        {"edit_eur_of_100_sk_has_8_decimals", eurOf100Sk, kEditPattern, kSpace, u"3,31939189"s},
        {"edit_tiny_negative_has_no_sign", Dec("-1e-12"), kEditPattern, kSpace, u"0"s},
        {"edit_minus_zero", Dec("-0"), kEditPattern, kSpace, u"0"s},
        {"edit_30_126", Dec("30.126"), kEditPattern, kSpace, u"30,126"s},
        {"display_thousand", Dec("1000"), u",0.00"s, kSpace, u"1 000,00"s},
        {"display_zero", Dec("0"), u",0.00"s, kSpace, u"0,00"s},
        {"display_tiny_negative_has_no_sign", Dec("-0.004"), u",0.00"s, kSpace, u"0,00"s},
        {"display_half_away_from_zero", Dec("0.125"), u",0.00"s, kSpace, u"0,13"s},
        {"display_negative_half_away_from_zero", Dec("-0.125"), u",0.00"s, kSpace, u"-0,13"s},
        {"display_18_digits_first", Dec("1.005"), u",0.00"s, kSpace, u"1,01"s},
        {"display_carry_into_new_group", Dec("999.995"), u",0.00"s, kSpace, u"1 000,00"s},
        {"display_groups", Dec("1234567.891"), u",0.00"s, kSpace, u"1 234 567,89"s},
        {"display_negative_groups", Dec("-1234.5"), u",0.00"s, kSpace, u"-1 234,50"s},
        {"display_three_decimals", Dec("30.126"), u",0.000"s, kSpace, u"30,126"s},
        {"display_four_decimals", Dec("30.126"), u",0.0000"s, kSpace, u"30,1260"s},
        {"display_eur_of_100_sk", eurOf100Sk, u",0.00"s, kSpace, u"3,32"s},
        {"display_eur_of_100_sk_four", eurOf100Sk, u",0.0000"s, kSpace, u"3,3194"s},
        {"display_no_break_space", Dec("1234567"), u",0.00"s, kNoBreak, u"1\u00A0234\u00A0567,00"s},
        {"display_point_locale", Dec("1234.5"), u",0.00"s, kPoint, u"1,234.50"s},
        {"display_below_10_18_stays_fixed", Dec("999999999999999999"), u",0.00"s, kSpace,
         u"999 999 999 999 999 999,00"s},
        {"exponent_form_from_10_18", Dec("1e18"), u",0.00"s, kSpace, u"1E18"s},
        {"exponent_form_keeps_locale_separator", Dec("1.5e20"), u",0.00"s, kSpace, u"1,5E20"s},
        {"exponent_form_point_locale", Dec("1.5e20"), kEditPattern, kPoint, u"1.5E20"s},
        {"exponent_form_negative", Dec("-2.5e30"), u",0.00"s, kSpace, u"-2,5E30"s},
        {"exponent_form_15_digits", Dec("123456789012345678901234"), kEditPattern, kSpace,
         u"1,23456789012346E23"s},
        {"largest", kLargest, kEditPattern, kSpace, u"1,18973149535723E4932"s},
        {"infinity", Extended::Infinity(), kEditPattern, kSpace, u"INF"s},
        {"minus_infinity", Extended::Infinity(true), kEditPattern, kSpace, u"-INF"s},
        {"nan", kNaN, kEditPattern, kSpace, u"NAN"s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatNumber(row.value, row.pattern, row.separators), row.expected);
    }
}

TEST(FormatNumber, EditTextReadsBackToEightDecimals) {
    // What the program writes comes back rounded to the edit text's 8 decimals.
    const Extended eur = EurFromSk(100, kSkPerEur);
    // The trip through text is not exact: the value returns as the eight decimals that were
    // written, bit for bit the number those digits parse to.
    const std::optional<Extended> back =
        ReadNumber(FormatNumber(eur, kEditPattern, kSpace), kSpace);
    ASSERT_TRUE(back.has_value());
    EXPECT_PRED2(SameBits, *back, Dec("3.31939189"));
    // Four billionths are written as "0", so the round trip loses them altogether.
    EXPECT_TRUE(SameNumber(ReadNumber(FormatNumber(Dec("4e-9"), kEditPattern, kSpace), kSpace),
                           Extended(0)));
    // The origin has to be Field here. Read as a user's text, "1,5E20" would lose its E and come
    // back as 1.52.
    EXPECT_TRUE(SameNumber(
        ReadNumber(FormatNumber(Dec("1.5e20"), kEditPattern, kSpace), kSpace, TTextOrigin::Field),
        Dec("1.5e20")));
}

// RegroupText cleans the text as reading does, then sets the thousands separators afresh, counting
// digits before the decimal separator and ignoring the sign. An empty text and a lone sign stay as
// they are, so that a user can go on typing, but a lone space becomes "0".
TEST(RegroupText, Table) {
    struct Row {
        const char* name;
        std::u16string text;
        int selectionStart;
        // When false, existing separators are still removed but none are put in: "1 234" becomes
        // "1234".
        bool grouping;
        TSeparators separators;
        std::u16string expected;
        // The caret keeps its distance from the end of the text. In "1234" with the caret after
        // the 1, three characters follow; in "1 234" three must follow again, so it moves from 1
        // to 2. The result does not go below 0, as with " 12" and a caret at 0.
        int caret;
    } rows[] = {
        {"fourth_digit_gets_a_group", u"1234"s, 4, true, kSpace, u"1 234"s, 5},
        {"seven_digits", u"1 234567"s, 8, true, kSpace, u"1 234 567"s, 9},
        {"digit_typed_in_the_middle", u"1 2345"s, 6, true, kSpace, u"12 345"s, 6},
        {"deleted_separator_comes_back", u"1234"s, 1, true, kSpace, u"1 234"s, 2},
        {"deleted_digit_regroups", u"1 23"s, 4, true, kSpace, u"123"s, 3},
        {"leading_zeros_are_digits", u"0012"s, 4, true, kSpace, u"0 012"s, 5},
        {"sign_not_counted", u"-1234,5"s, 7, true, kSpace, u"-1 234,5"s, 8},
        {"plus_not_counted", u"+123"s, 4, true, kSpace, u"+123"s, 4},
        {"decimals_not_grouped", u"1,23456"s, 7, true, kSpace, u"1,23456"s, 7},
        {"no_grouping_without_comma_format", u"1 234"s, 5, false, kSpace, u"1234"s, 4},
        {"empty_stays_empty", u""s, 0, true, kSpace, u""s, 0},
        {"minus_alone_stays", u"-"s, 1, true, kSpace, u"-"s, 1},
        {"plus_alone_stays", u"+"s, 1, true, kSpace, u"+"s, 1},
        {"typed_exponent_disappears", u"1E"s, 2, true, kSpace, u"1"s, 1},
        {"typed_large_exponent_disappears", u"1E18"s, 2, true, kSpace, u"118"s, 1},
        {"space_typed_alone_becomes_zero", u" "s, 1, true, kSpace, u"0"s, 1},
        {"pasted_junk", u"12 abc 34"s, 9, true, kSpace, u"1 234"s, 5},
        {"point_turns_decimal", u"12.5"s, 4, true, kSpace, u"12,5"s, 4},
        {"caret_kept_within_text", u" 12"s, 0, true, kSpace, u"12"s, 0},
        {"no_break_space_locale", u"1234567"s, 7, true, kNoBreak, u"1\u00A0234\u00A0567"s, 9},
        {"point_locale", u"1234567.5"s, 9, true, kPoint, u"1,234,567.5"s, 11},
        {"pasted_exponent_form_disappears", u"1,5E20"s, 6, true, kSpace, u"1,520"s, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TRegrouped got =
            RegroupText(row.text, row.selectionStart, row.grouping, row.separators);
        EXPECT_EQ(got.Text, row.expected);
        EXPECT_EQ(got.Caret, row.caret);
    }
}

// The field's own exponent form is kept, tidied as every other text. Regression: a text in
// exponent form was kept exactly as it was, so a space at its end, grouping inside it or the
// other decimal mark stayed in the field.
TEST(RegroupText, ExponentFormKeptOnlyForTheFieldAndTidied) {
    const struct {
        const char* name;
        std::u16string text;
        TSeparators separators;
        // The same characters give different results by origin: "1E20" after a grouped 1000 stays
        // an exponent for the field, but for a user its digits join the number and are grouped
        // anew.
        TTextOrigin origin;
        std::u16string expected;
    } rows[] = {
        {"written", u"1,5E20"s, kSpace, TTextOrigin::Field, u"1,5E20"s},
        {"written_negative", u"-2,5E30"s, kSpace, TTextOrigin::Field, u"-2,5E30"s},
        {"written_with_spaces_at_both_ends", u" 1,5E20 "s, kSpace, TTextOrigin::Field, u"1,5E20"s},
        {"written_point_in_a_comma_locale", u"1.5E20"s, kSpace, TTextOrigin::Field, u"1,5E20"s},
        {"written_grouped_digits", u"1\u00A0000E20"s, kNoBreak, TTextOrigin::Field, u"1000E20"s},
        {"typed_space_at_the_end", u"1E30 "s, kSpace, TTextOrigin::User, u"130"s},
        {"typed_grouped_digits", u"1\u00A0000E20"s, kNoBreak, TTextOrigin::User, u"100\u00A0020"s},
        {"pasted_comma_in_a_point_locale", u"-2,5E30"s, kPoint, TTextOrigin::User, u"-2,530"s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The caret is put at the end of the text and must be at the end of the result, however
        // many characters were removed or added.
        const TRegrouped got = RegroupText(row.text, static_cast<int>(row.text.size()), true,
                                           row.separators, row.origin);
        EXPECT_EQ(got.Text, row.expected);
        EXPECT_EQ(got.Caret, static_cast<int>(row.expected.size()));
        // Tidying may change the looks but not the number: before and after, the text has to read
        // the same under the same origin.
        EXPECT_EQ(ReadNumber(got.Text, row.separators, row.origin),
                  ReadNumber(row.text, row.separators, row.origin));
    }
}

// A typed point becomes the locale's decimal separator, which helps with numeric keypads. The
// reverse does not hold: a comma in a point locale stays, since it is a valid character there.
TEST(Keystroke, TypedCharacter) {
    EXPECT_EQ(TypedCharacter(u'.', kSpace), u',');
    EXPECT_EQ(TypedCharacter(u',', kSpace), u',');
    EXPECT_EQ(TypedCharacter(u'.', kPoint), u'.');
    EXPECT_EQ(TypedCharacter(u',', kPoint), u',');  // the thousands separator itself
    EXPECT_EQ(TypedCharacter(u'5', kSpace), u'5');
}

// Builds the text that a keystroke would leave, with the selection given as start and length. In
// "1 234", start 2 and length 2 cover "23", so typing 0 gives "1 04".
TEST(Keystroke, CandidateText) {
    EXPECT_EQ(CandidateText(u"12"s, 2, 0, u"3"s), u"123");
    EXPECT_EQ(CandidateText(u"12"s, 0, 0, u"-"s), u"-12");
    EXPECT_EQ(CandidateText(u"1 234"s, 0, 5, u"9"s), u"9");
    EXPECT_EQ(CandidateText(u"1 234"s, 2, 2, u"0"s), u"1 04");
}

// Judges a whole text, not a single key, and has to allow unfinished numbers on the way to valid
// ones, such as "-", "," or "1E". A text that could no longer become a number by further typing,
// like "1,2," or "1+2", is refused, and so is one whose value is already too large.
TEST(Keystroke, CandidateAccepted) {
    struct Row {
        const char* name;
        std::u16string candidate;
        TSeparators separators;
        bool accepted;
    } rows[] = {
        {"digit", u"5"s, kSpace, true},
        {"decimal", u"12,5"s, kSpace, true},
        {"second_decimal_separator", u"1,2,"s, kSpace, false},
        {"eight_decimals", u"1,12345678"s, kSpace, true},
        {"ninth_decimal", u"1,123456789"s, kSpace, false},
        {"exponent_counts_as_a_decimal", u"1,12345678E"s, kSpace, false},
        {"exponent_after_seven_decimals", u"1,1234567E"s, kSpace, true},
        {"minus_alone", u"-"s, kSpace, true},
        {"minus_in_front", u"-12,5"s, kSpace, true},
        {"minus_after_digit", u"1-"s, kSpace, false},
        {"plus_in_front", u"+5"s, kSpace, true},
        {"plus_inside", u"1+2"s, kSpace, false},
        {"exponent_mark", u"1E"s, kSpace, true},
        {"exponent_first", u"E"s, kSpace, false},
        {"exponent_overflow", u"1E9999"s, kSpace, false},
        {"letter", u"a"s, kSpace, false},
        {"letter_after_digit", u"1a"s, kSpace, false},
        {"space_at_end", u"1 "s, kSpace, true},
        {"space_at_start", u" 1"s, kSpace, true},
        {"space_alone", u" "s, kSpace, true},
        {"thousands_space_inside", u"1 2"s, kSpace, true},
        {"plain_space_inside_no_break_locale", u"1 2"s, kNoBreak, false},
        {"no_break_space_inside", u"1\u00A02"s, kNoBreak, true},
        {"point_as_decimal", u"1.5"s, kSpace, true},
        {"separator_alone", u","s, kSpace, true},
        {"comma_thousands_in_point_locale", u"1,234"s, kPoint, true},
        {"two_points_in_point_locale", u"1.2.3"s, kPoint, false},
        {"other_script_digit", u"\u0661"s, kSpace, false},
        {"right_to_left_mark", u"1\u200F"s, kSpace, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The limit of 8 counts the characters after the decimal separator, so an E takes a place
        // too: it fits after seven decimals but not after eight.
        EXPECT_EQ(CandidateAccepted(row.candidate, 8, row.separators), row.accepted);
    }
}

// A locale change rewrites only the separators of a text, one character for one, even where
// the new decimal separator is the old thousands separator.
TEST(WithSeparators, OnlyTheSeparatorsChange) {
    // These two use the same characters in opposite roles. Replacing one after the other would go
    // wrong: in "1,234.5", turning commas into points and then points into commas leaves only
    // commas. Each character has to be mapped once, by its old role.
    const TSeparators english{u'.', u','};
    const TSeparators german{u',', u'.'};
    const struct {
        const char* name;
        std::u16string text;
        TSeparators from;
        TSeparators to;
        std::u16string result;
    } rows[] = {
        {"english_to_slovak", u"1,234.5"s, english, kSpace, u"1 234,5"s},
        {"english_to_german_swaps", u"-1,234,567.25"s, english, german, u"-1.234.567,25"s},
        {"signs_digits_and_exponent_stay", u"+1.5E20"s, english, german, u"+1,5E20"s},
        {"minus_alone", u"-"s, english, german, u"-"s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Nothing is parsed or regrouped on the way, so even a lone minus comes through unchanged.
        EXPECT_EQ(WithSeparators(row.text, row.from, row.to), row.result);
    }
}

}  // namespace
