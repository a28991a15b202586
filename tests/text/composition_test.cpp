/*
 * Checks how an amount in Sk or EUR becomes a full conversion, with both texts, the pieces to pay
 * with and what is left over, and how those parts are then put into words. Compose is tested as a
 * whole first, including the amounts at which it must throw. After that the text functions are
 * called directly with small tables of inputs, because signs, zero counts and separators are where
 * they differ. The tests share only constant separators and word patterns, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/math_error.h"
#include "tests/support/extended_text.h"
#include "tests/support/utf16.h"
#include "text/breakdown_summary.h"
#include "text/composition.h"
#include "text/digits.h"

namespace {

using namespace std::string_literals;

constexpr TSeparators kSlovak{u',', u'\u00A0'};
constexpr TSeparators kEnglish{u'.', u','};
// %1 takes the face and %2 the count. The second pattern is for a count of zero and so has no %2.
const TPictureWords kWords{u"%1: %2x", u"%1: netreba"};

// The result must equal, bit for bit, what parsing the rounded text gives: 3.319391887... is kept
// as 3,31939189. An unrounded quotient would look the same on screen and still fail here.
TEST(Compose, TheOtherAmountIsKeptToEightDecimalsAsTheFieldKeepsIt) {
    // 100 / 30.126 = 3.319391887...
    EXPECT_PRED2(SameBits, Compose(TSide::Sk, 100, 2, kSlovak).Eur,
                 ParseNumber(u"3,31939189"s, kSlovak).value());
    EXPECT_PRED2(SameBits, Compose(TSide::Eur, 1, 2, kSlovak).Sk, Dec("30.126"));
}

TEST(Compose, OneConversionWhole) {
    // 100 Sk: 3,3194 EUR, paid as 3,32 with coins of 2, 1, 0,20, 0,10 and 0,02.
    const TConversion hundred = Compose(TSide::Sk, 100, 4, kSlovak);
    EXPECT_EQ(hundred.SkText, u"100,0000"s);
    EXPECT_EQ(hundred.EurText, u"3,3194"s);
    EXPECT_PRED2(SameBits, hundred.EurPaid, Dec("3.32"));
    // Index 4 is the 100 Sk note, so one piece covers the amount and nothing remains.
    EXPECT_EQ(hundred.SkCounts[4], 1);
    EXPECT_EQ(hundred.EurCounts, (std::array<std::int32_t, kEurDenominationCount>{
                                     0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(hundred.SkRemainder, 0);
    EXPECT_TRUE(hundred.Remainder.empty());
    EXPECT_FALSE(hundred.AllInColour);

    // 1 EUR is 30,126 Sk: 20 + 10 and 0,126 left, shown to the cent.
    const TConversion euro = Compose(TSide::Eur, 1, 2, kEnglish);
    EXPECT_EQ(euro.SkText, u"30.13"s);
    // The remainder is held in ten-thousandths of Sk: 30.126 - 30 = 0.126 is 1260. The text rounds
    // it to 0.13, the raw value doesn't.
    EXPECT_EQ(euro.SkRemainder, 1260);
    EXPECT_EQ(euro.Remainder, u"+0.13 Sk"s);

    // A zero amount sets the flag although it needs no piece at all, unlike 100 Sk above, where
    // unneeded pieces leave it false.
    EXPECT_TRUE(Compose(TSide::Sk, 0, 2, kSlovak).AllInColour);
}

// The limit is symmetric: a count of -2^31 would fit 32 bits but is refused like +2^31.
TEST(Compose, OutOfRangeGivesTheBreakdownsError) {
    const struct {
        const char* name;
        TSide from;
        Extended amount;
    } rows[] = {
        {"sk_1e30", TSide::Sk, Dec("1e30")},
        {"eur_1e30", TSide::Eur, Dec("-1e30")},
        // 2^31 notes of 5 000 Sk: the count would not fit 32 bits.
        {"sk_count_beyond_32_bits", TSide::Sk, Extended(std::int64_t{10737418240000})},
        {"sk_count_minus_2_pow_31", TSide::Sk, Extended(std::int64_t{-10737418240000})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            Compose(row.from, row.amount, 2, kSlovak);
            // Reached only if Compose returns; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const TMathError& error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
    }
    // One note less than the refused amounts: 10737418235000 / 5000 = 2147483647, the largest
    // count that 32 bits hold, and its negative.
    EXPECT_NO_THROW(Compose(TSide::Sk, Extended(std::int64_t{10737418235000}), 2, kSlovak));
    EXPECT_NO_THROW(Compose(TSide::Sk, Extended(std::int64_t{-10737418235000}), 2, kSlovak));
}

// Plus sets a + before any remainder, even a negative one, hence "+-0,30". One writes a single
// sign, chosen after rounding: -40 is -0,004, which rounds to 0,00 and takes the +. A zero
// remainder gives no text at all, not "+0,00 Sk".
TEST(RemainderText, ThePlusOfTheWindowOrOneSign) {
    const struct {
        std::int64_t raw;
        TRemainderSign sign;
        const char* text;
    } rows[] = {
        {0, TRemainderSign::Plus, ""},
        {0, TRemainderSign::One, ""},
        {1260, TRemainderSign::Plus, "+0,13 Sk"},
        {1260, TRemainderSign::One, "+0,13 Sk"},
        {-3000, TRemainderSign::Plus, "+-0,30 Sk"},
        {-3000, TRemainderSign::One, "-0,30 Sk"},
        // Rounds to zero: no sign of its own.
        {-40, TRemainderSign::One, "+0,00 Sk"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(RemainderText(row.raw, kSlovak, row.sign), U16(row.text));
    }
}

TEST(FaceTexts, WrittenAsTheLocaleWritesNumbers) {
    const TFaces slovak = FaceTexts(kSlovak, kWords);
    EXPECT_EQ(Plain(slovak.Sk.front()), u"5 000 Sk"s);
    // The line above compares through Plain, which lets a no-break space pass for an ordinary one,
    // so the real separator needs this check of its own.
    EXPECT_NE(slovak.Sk.front().find(u'\u00A0'), std::u16string::npos);
    EXPECT_EQ(slovak.Sk.back(), u"0,50 Sk"s);
    EXPECT_EQ(slovak.Eur.front(), u"500 EUR"s);
    EXPECT_EQ(slovak.Eur.back(), u"0,01 EUR"s);
    const TFaces english = FaceTexts(kEnglish, kWords);
    EXPECT_EQ(english.Sk.front(), u"5,000 Sk"s);
    EXPECT_EQ(english.Eur[9], u"0.50 EUR"s);
}

TEST(PieceTexts, CountsFacesAndPictures) {
    // The patterns are taken from the Words that FaceTexts returns, so this also covers their way
    // through it.
    const TPictureWords words = FaceTexts(kSlovak, kWords).Words;
    const std::u16string face = u"200 Sk"s;
    // A negative amount's count says how many pieces make it up, as for the positive amount;
    // the 32-bit ends included, whose magnitude the count's own type cannot hold at -2^31.
    const struct {
        const char* name;
        std::int32_t count;
        const char* text;
    } rows[] = {
        {"two", 2, "2x"},
        {"minus_one", -1, "1x"},
        {"minus_two", -2, "2x"},
        {"largest", 2147483647, "2147483647x"},
        {"largest_negative", -2147483647, "2147483647x"},
        {"minus_2_pow_31", std::numeric_limits<std::int32_t>::min(), "2147483648x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::u16string count = U16(row.text);
        // Counts are written without grouping, even at ten digits, and the same count text must
        // turn up inside both longer texts.
        EXPECT_EQ(CountText(row.count), count);
        EXPECT_EQ(PieceText(row.count, face), count + u" 200 Sk"s);
        EXPECT_EQ(PictureText(face, row.count, false, words), u"200 Sk: "s + count);
    }
    EXPECT_EQ(PictureText(face, 0, false, words), u"200 Sk: netreba"s);
    // With the flag set, a zero count gives the bare face instead of the "netreba" text.
    EXPECT_EQ(PictureText(face, 0, true, words), u"200 Sk"s);
}

// The comma and the point are pattern characters, not a locale's separators: a leading comma asks
// for grouping, which is the default, and the zeros after the point set the decimals.
TEST(DisplayPattern, DecimalsWithOrWithoutGrouping) {
    EXPECT_EQ(DisplayPattern(2), u",0.00"s);
    EXPECT_EQ(DisplayPattern(4), u",0.0000"s);
    EXPECT_EQ(DisplayPattern(3, false), u"0.000"s);
}

// Pieces with a zero count are left out and the rest keep the order given. If none is left, the
// words for nothing take the place of the list, and a remainder still follows them. Negative
// counts are listed by magnitude, while the remainder's text goes in unchanged, "+-" included.
TEST(BreakdownSummary, ListsWhatIsNeededThenTheRemainder) {
    const TSummaryWords words{U16("žiadne bankovky ani mince"), U16("zvyšok %1")};
    const struct {
        const char* name;
        std::vector<TPieceCount> pieces;
        const char* remainder;
        const char* summary;
    } rows[] = {
        {"nothing", {{u"5 Sk", 0}, {u"1 Sk", 0}}, "", "žiadne bankovky ani mince"},
        {"largest_first", {{u"5 Sk", 2}, {u"2 Sk", 0}, {u"1 Sk", 1}}, "", "2x 5 Sk, 1x 1 Sk"},
        {"remainder_only",
         {{u"1 Sk", 0}},
         "+0,13 Sk",
         "žiadne bankovky ani mince, zvyšok +0,13 Sk"},
        {"negative_count", {{u"1 Sk", -1}}, "+-0,30 Sk", "1x 1 Sk, zvyšok +-0,30 Sk"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BreakdownSummary(row.pieces, U16(row.remainder), words), U16(row.summary));
    }
}

// A translation may put the pieces of a text in another order.
TEST(FillIn, NumberedPlacesInAnyOrder) {
    EXPECT_EQ(FillIn(u"%1: %2x", {u"5 Sk", u"2"}), u"5 Sk: 2x");
    EXPECT_EQ(FillIn(u"%2x %1", {u"5 Sk", u"2"}), u"2x 5 Sk");
    // A place may be used twice. One without an argument, like %3 here, stays as written, and so
    // does a percent sign with no number after it.
    EXPECT_EQ(FillIn(u"%1 %1 %3 100%", {u"a"}), u"a a %3 100%");
    // An argument is put in as it is, never read for places of its own.
    EXPECT_EQ(FillIn(u"%1/%2", {u"%2", u"b"}), u"%2/b");
}

}  // namespace
