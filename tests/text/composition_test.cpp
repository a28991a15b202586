/*
 * Checks what Compose makes of one amount in Sk or EUR: the converted amount, both texts, the
 * counts of notes and coins, what is left over, and the error for amounts too large to count. The
 * texts for remainders, faces, pieces and pictures are then tested by themselves. Separators are
 * passed in, so one test can expect both Slovak and English spelling.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/math_error.h"
#include "tests/support/extended_text.h"
#include "tests/support/slovak.h"
#include "text/composition.h"

namespace {

constexpr TSeparators kSlovak = kSlovakSeparators;
constexpr TSeparators kEnglish{QChar(u'.'), QChar(u',')};

TEST(Compose, TheOtherAmountIsKeptToEightDecimalsAsTheFieldKeepsIt) {
    // 100 / 30.126 = 3.319391887...
    EXPECT_PRED2(SameBits, Compose(TSide::Sk, 100, 2, kSlovak).Eur,
                 ParseNumber(QStringLiteral("3,31939189"), kSlovak).value());
    // The third argument, 2 here, sets the decimals of the texts, not of the amounts: 30.126 is
    // kept, not rounded to 30.13.
    EXPECT_PRED2(SameBits, Compose(TSide::Eur, 1, 2, kSlovak).Sk, Dec("30.126"));
}

TEST(Compose, OneConversionWhole) {
    // 100 Sk: 3,3194 EUR, paid as 3,32 with coins of 2, 1, 0,20, 0,10 and 0,02.
    const TConversion hundred = Compose(TSide::Sk, 100, 4, kSlovak);
    EXPECT_EQ(hundred.SkText, QStringLiteral("100,0000"));
    EXPECT_EQ(hundred.EurText, QStringLiteral("3,3194"));
    EXPECT_PRED2(SameBits, hundred.EurPaid, Dec("3.32"));
    EXPECT_EQ(hundred.SkCounts[4], 1);
    // Counts run from 500 EUR down to 0,01 EUR; the ones at 7, 8, 10, 11 and 13 are 2 + 1 + 0,20 +
    // 0,10 + 0,02 = 3,32.
    EXPECT_EQ(hundred.EurCounts, (std::array<std::int32_t, kEurDenominationCount>{
                                     0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(hundred.SkRemainder, 0);
    EXPECT_TRUE(hundred.Remainder.isEmpty());
    EXPECT_FALSE(hundred.AllInColour);

    // 1 EUR is 30,126 Sk: 20 + 10 and 0,126 left, shown to the cent.
    const TConversion euro = Compose(TSide::Eur, 1, 2, kEnglish);
    EXPECT_EQ(euro.SkText, QStringLiteral("30.13"));
    // In ten-thousandths: 30,126 less 30 leaves 0,126, that is 1260.
    EXPECT_EQ(euro.SkRemainder, 1260);
    EXPECT_EQ(euro.Remainder, QStringLiteral("+0.13 Sk"));

    EXPECT_TRUE(Compose(TSide::Sk, 0, 2, kSlovak).AllInColour);
}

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
        // Caught by hand, since the message is compared as well as the type.
        try {
            Compose(row.from, row.amount, 2, kSlovak);
            ADD_FAILURE() << "no error";
        } catch (const TMathError& error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
    }
    // One note fewer than in the rows above, 2147483647 of 5 000 Sk, still passes. On the negative
    // side the limit is the same, although -2^31 itself would fit 32 bits.
    EXPECT_NO_THROW(Compose(TSide::Sk, Extended(std::int64_t{10737418235000}), 2, kSlovak));
    EXPECT_NO_THROW(Compose(TSide::Sk, Extended(std::int64_t{-10737418235000}), 2, kSlovak));
}

// raw is in ten-thousandths. Plus writes a plus before whatever number follows, so -3000 gives
// +-0,30; One writes a single sign. Zero gives no text at all, unlike -40, which is shown as 0,00
// but is still a remainder.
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
        EXPECT_EQ(RemainderText(row.raw, kSlovak, row.sign), QString::fromUtf8(row.text));
    }
}

TEST(FaceTexts, WrittenAsTheLocaleWritesNumbers) {
    const TFaces slovak = FaceTexts(kSlovak);
    // The group separator is a no-break space; Plain makes the text comparable to one typed with
    // an ordinary space.
    EXPECT_EQ(Plain(slovak.Sk.front()), QStringLiteral("5 000 Sk"));
    EXPECT_TRUE(slovak.Sk.front().contains(kNoBreakSpace));
    EXPECT_EQ(slovak.Sk.back(), QStringLiteral("0,50 Sk"));
    EXPECT_EQ(slovak.Eur.front(), QStringLiteral("500 EUR"));
    EXPECT_EQ(slovak.Eur.back(), QStringLiteral("0,01 EUR"));
    const TFaces english = FaceTexts(kEnglish);
    EXPECT_EQ(english.Sk.front(), QStringLiteral("5,000 Sk"));
    EXPECT_EQ(english.Eur[9], QStringLiteral("0.50 EUR"));
}

TEST(PieceTexts, CountsFacesAndPictures) {
    const TPictureWords words = FaceTexts(kSlovak).Words;
    const QString face = QStringLiteral("200 Sk");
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
        const QString count = QString::fromUtf8(row.text);
        EXPECT_EQ(CountText(row.count), count);
        EXPECT_EQ(PieceText(row.count, face), count + QStringLiteral(" 200 Sk"));
        EXPECT_EQ(PictureText(face, row.count, false, words), QStringLiteral("200 Sk: ") + count);
    }
    // A count of 0 reads netreba, unless the flag is set: then the face stands alone.
    EXPECT_EQ(PictureText(face, 0, false, words), QStringLiteral("200 Sk: netreba"));
    EXPECT_EQ(PictureText(face, 0, true, words), QStringLiteral("200 Sk"));
}

// The leading comma of the pattern asks for grouping, so it goes when the second argument is
// false.
TEST(DisplayPattern, DecimalsWithOrWithoutGrouping) {
    EXPECT_EQ(DisplayPattern(2), QStringLiteral(",0.00"));
    EXPECT_EQ(DisplayPattern(4), QStringLiteral(",0.0000"));
    EXPECT_EQ(DisplayPattern(3, false), QStringLiteral("0.000"));
}

}  // namespace
