#include <gtest/gtest.h>

#include <QLocale>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "core/conversion.h"
#include "tests/support/print_to.h"
#include "tests/support/same_number.h"
#include "tests/support/slovak.h"
#include "text/number_text.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// Comma decimal with a space, comma decimal with a no-break space (Qt's Slovak data), and
// point decimal with comma thousands.
constexpr TSeparators kSpace{u',', u' '};
constexpr TSeparators kNoBreak = kSlovakSeparators;
constexpr TSeparators kPoint{u'.', u','};

const QString kEditPattern = QStringLiteral("0.########");

std::string Describe(const std::optional<long double>& value) {
    if (!value) {
        return "not a number";
    }
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *value).ptr;
    return std::string(buffer, end);
}

TEST(NumberText, LocaleSeparators) {
    const TSeparators slovak = LocaleSeparators(QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(slovak.Decimal, u',');
    EXPECT_EQ(slovak.Thousands, kNoBreakSpace);
    const TSeparators english = LocaleSeparators(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(english.Decimal, u'.');
    EXPECT_EQ(english.Thousands, u',');
}

TEST(NumberText, EditPattern) {
    EXPECT_EQ(EditPattern(8), kEditPattern);
    EXPECT_EQ(EditPattern(0), u"0");
}

TEST(ParseNumber, Table) {
    const std::optional<long double> none;
    struct Row {
        const char* name;
        QString text;
        TSeparators separators;
        std::optional<long double> expected;
    } rows[] = {
        {"digits", u"1234"_s, kSpace, 1234.0L},
        {"decimal_comma", u"12,5"_s, kSpace, 12.5L},
        {"decimal_point_locale", u"12.5"_s, kPoint, 12.5L},
        {"point_is_not_the_comma_locale_separator", u"12.5"_s, kSpace, none},
        {"spaces_around", u"  7  "_s, kSpace, 7.0L},
        {"plus", u"+5"_s, kSpace, 5.0L},
        {"minus", u"-12,5"_s, kSpace, -12.5L},
        {"leading_zeros", u"0012"_s, kSpace, 12.0L},
        {"trailing_separator", u"12,"_s, kSpace, 12.0L},
        {"separator_alone_is_zero", u","_s, kSpace, 0.0L},
        {"signed_separator_alone_is_minus_zero", u"-,"_s, kSpace, -0.0L},
        {"minus_zero", u"-0"_s, kSpace, -0.0L},
        {"exponent", u"1,5E3"_s, kSpace, 1500.0L},
        {"exponent_lower_case_negative", u"25e-1"_s, kSpace, 2.5L},
        {"exponent_without_digits_is_zero", u"1E"_s, kSpace, 1.0L},
        {"exponent_sign_without_digits", u"1E+"_s, kSpace, 1.0L},
        {"separator_then_exponent", u",E5"_s, kSpace, 0.0L},
        {"empty", u""_s, kSpace, none},
        {"spaces_only", u"   "_s, kSpace, none},
        {"sign_alone", u"+"_s, kSpace, none},
        {"exponent_alone", u"E5"_s, kSpace, none},
        {"two_separators", u"1,2,3"_s, kSpace, none},
        {"inner_space", u"1 2"_s, kSpace, none},
        {"thousands_separator_not_skipped", u"1 234"_s, kNoBreak, none},
        {"letter_after", u"12a"_s, kSpace, none},
        {"sign_after_digits", u"12-"_s, kSpace, none},
        {"two_signs", u"--1"_s, kSpace, none},
        {"space_after_sign", u"- 1"_s, kSpace, none},
        {"arabic_indic_digits", u"\u0661\u0662"_s, kSpace, none},
        {"fullwidth_digits", u"\uFF11\uFF12"_s, kSpace, none},
        {"tab_is_not_a_space", u"\t1"_s, kSpace, none},
        {"nul_inside", QString::fromUtf16(u"1\u00002", 3), kSpace, none},
        {"largest_extended", u"1,18973149535723176502E4932"_s, kSpace, LDBL_MAX},
        {"rounds_beyond_largest", u"1,18973149535723176509E4932"_s, kSpace, none},
        {"overflow", u"1E5000"_s, kSpace, none},
        {"huge_exponent", u"1E99999999999999999999999"_s, kSpace, none},
        {"zero_with_huge_exponent", u"0E99999999999999999999999"_s, kSpace, 0.0L},
        {"smallest_normal", u"3,36210314311209350626E-4932"_s, kSpace, LDBL_MIN},
        {"smallest_subnormal", u"3,6451995318824746025E-4951"_s, kSpace, LDBL_TRUE_MIN},
        {"below_half_smallest_subnormal", u"1,8E-4951"_s, kSpace, 0.0L},
        {"negative_underflow_keeps_sign", u"-1E-5000"_s, kSpace, -0.0L},
        {"huge_negative_exponent", u"1E-99999999999999999999999"_s, kSpace, 0.0L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<long double> got = ParseNumber(row.text, row.separators);
        EXPECT_TRUE(SameNumber(got, row.expected))
            << Describe(got) << " expected " << Describe(row.expected);
    }
}

TEST(ParseNumber, LongTextsStayExact) {
    // A million zeros before the digit; a million digits after.
    const QString tiny = u"0,"_s + QString(1'000'000, u'0') + u"1E1000005"_s;
    EXPECT_TRUE(SameNumber(ParseNumber(tiny, kSpace), 10000.0L));
    const QString longFraction = u"2,5"_s + QString(1'000'000, u'0') + u"1"_s;
    EXPECT_TRUE(SameNumber(ParseNumber(longFraction, kSpace), 2.5L));
    const QString manyDigits = QString(100'000, u'9');
    EXPECT_FALSE(ParseNumber(manyDigits, kSpace).has_value());
    EXPECT_FALSE(ParseNumber(QString(1'000'000, u'+'), kSpace).has_value());
}

// Exact decimal arithmetic on digit strings: a slow reference for the rounding.
struct TDecimal {
    std::string Digits;     // no sign
    std::int64_t Exponent;  // value = Digits x 10^Exponent
};

TDecimal ExactDecimal(long double value) {
    // Every extended number has fewer than 12 000 significant digits, so this is exact.
    std::string buffer(13'000, '\0');
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::scientific, 12'000)
                         .ptr;
    const std::string text(buffer.data(), end);
    const std::size_t mark = text.find('e');
    const std::string digits = text.substr(0, 1) + text.substr(2, mark - 2);
    return {digits, std::stoll(text.substr(mark + 1)) - 12'000};
}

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

std::string TimesFive(const std::string& a) {
    std::string result;
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int digit = (a[i] - '0') * 5 + carry;
        result.insert(result.begin(), static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    if (carry != 0) {
        result.insert(result.begin(), static_cast<char>('0' + carry));
    }
    return result;
}

// The exact midpoint of two positive numbers: (a + b) x 5 x 10^(e - 1).
TDecimal Midpoint(TDecimal a, TDecimal b) {
    const std::int64_t exponent = std::min(a.Exponent, b.Exponent);
    a.Digits.append(static_cast<std::size_t>(a.Exponent - exponent), '0');
    b.Digits.append(static_cast<std::size_t>(b.Exponent - exponent), '0');
    return {TimesFive(AddDigits(a.Digits, b.Digits)), exponent - 1};
}

QString Text(const TDecimal& d, const char* nudge = "") {
    // nudge "1" adds a tiny amount below the last digit, "-" takes it away.
    std::string digits = d.Digits;
    std::int64_t exponent = d.Exponent;
    if (std::strcmp(nudge, "+") == 0) {
        digits += '1';
        --exponent;
    } else if (std::strcmp(nudge, "-") == 0) {
        digits += '0';
        --exponent;
        std::size_t i = digits.size() - 1;
        while (digits[i] == '0') {
            digits[i--] = '9';
        }
        --digits[i];
    }
    return QString::fromStdString(digits + "E" + std::to_string(exponent));
}

long double FromBits(std::uint64_t mantissa, std::uint16_t signAndExponent) {
    long double value = 0;
    std::memcpy(&value, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

bool EvenSignificand(long double value) {
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, &value, 8);
    return (mantissa & 1) == 0;
}

// Positive finite extended numbers across the range, subnormals and edges included.
std::vector<long double> SampleNumbers() {
    std::vector<long double> values = {LDBL_TRUE_MIN,
                                       2 * LDBL_TRUE_MIN,
                                       3 * LDBL_TRUE_MIN,
                                       std::nextafter(LDBL_MIN, 0.0L),
                                       LDBL_MIN,
                                       std::nextafter(LDBL_MAX, 0.0L),
                                       1.0L,
                                       0.1L,
                                       30.126L,
                                       1e18L};
    std::mt19937_64 random(20090101);
    for (int i = 0; i < 60; ++i) {
        const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        std::uint64_t mantissa = random();
        mantissa = exponent == 0 ? mantissa >> 1 : mantissa | (std::uint64_t{1} << 63);
        if (exponent < 0x7FFE || mantissa != ~std::uint64_t{0}) {
            values.push_back(FromBits(mantissa, exponent));
        }
    }
    return values;
}

TEST(ParseNumber, MidpointsRoundToEven) {
    const TSeparators separators = kPoint;
    for (const long double value : SampleNumbers()) {
        const long double next = std::nextafter(value, LDBL_MAX);
        SCOPED_TRACE(Describe(value));
        const TDecimal midpoint = Midpoint(ExactDecimal(value), ExactDecimal(next));
        const long double even = EvenSignificand(value) ? value : next;
        EXPECT_TRUE(SameNumber(ParseNumber(Text(midpoint), separators), even));
        EXPECT_TRUE(SameNumber(ParseNumber(Text(midpoint, "+"), separators), next));
        EXPECT_TRUE(SameNumber(ParseNumber(Text(midpoint, "-"), separators), value));
        EXPECT_TRUE(SameNumber(ParseNumber(u"-"_s + Text(midpoint, "-"), separators), -value));
    }
}

TEST(ParseNumber, ShortestTextsRoundTrip) {
    for (const long double value : SampleNumbers()) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        const QString text = QString::fromLatin1(buffer, end - buffer);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(SameNumber(ParseNumber(text, kPoint), value));
    }
}

TEST(Normalise, Table) {
    struct Row {
        const char* name;
        QString text;
        TSeparators separators;
        QString check;
        QString read;
    } rows[] = {
        {"grouped_with_spaces_around", u" 1 234,5 "_s, kSpace, u"1234,5"_s, u"1234,5"_s},
        {"point_becomes_comma", u"12.5"_s, kSpace, u"12,5"_s, u"12,5"_s},
        {"comma_is_thousands_in_point_locale", u"1,234.5"_s, kPoint, u"1234.5"_s, u"1234.5"_s},
        {"no_break_space_removed", u"1\u00A0234"_s, kNoBreak, u"1234"_s, u"1234"_s},
        {"plain_space_inside_kept_for_check", u"1 234"_s, kNoBreak, u"1 234"_s, u"1234"_s},
        {"empty_is_zero", u""_s, kSpace, u"0"_s, u"0"_s},
        {"spaces_only_is_zero", u"   "_s, kSpace, u"0"_s, u"0"_s},
        {"minus_alone", u"-"_s, kSpace, u"-0"_s, u"-0"_s},
        {"plus_alone_stays", u"+"_s, kSpace, u"+"_s, u"+"_s},
        {"letters_dropped_for_read", u"12 abc 34"_s, kSpace, u"12abc34"_s, u"1234"_s},
        {"exponent_dropped_for_read", u"1E5"_s, kSpace, u"1E5"_s, u"15"_s},
        {"line_breaks_dropped", u"12\r\n34"_s, kSpace, u"12\r\n34"_s, u"1234"_s},
        {"right_to_left_mark_dropped", u"\u200F12"_s, kSpace, u"\u200F12"_s, u"12"_s},
        {"other_digits_dropped", u"1\u0662"_s, kSpace, u"1\u0662"_s, u"1"_s},
        {"only_junk_is_zero", u"abc"_s, kSpace, u"abc"_s, u"0"_s},
        {"signs_kept_anywhere", u"1-2+"_s, kSpace, u"1-2+"_s, u"1-2+"_s},
        {"both_marks_become_decimal", u"1.2,3"_s, kNoBreak, u"1,2,3"_s, u"1,2,3"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NormaliseForCheck(row.text, row.separators), row.check);
        EXPECT_EQ(NormaliseForRead(row.text, row.separators), row.read);
    }
}

TEST(ReadNumber, Table) {
    const std::optional<long double> none;
    constexpr TTextOrigin kUser = TTextOrigin::User;
    constexpr TTextOrigin kField = TTextOrigin::Field;
    struct Row {
        const char* name;
        QString text;
        TTextOrigin origin;
        std::optional<long double> expected;
    } rows[] = {
        {"grouped", u"1 234,5"_s, kUser, 1234.5L},
        {"pasted_junk_around_digits", u"12 abc 34"_s, kUser, 1234.0L},
        {"empty_is_zero", u""_s, kUser, 0.0L},
        {"minus_alone_is_minus_zero", u"-"_s, kUser, -0.0L},
        {"plus_alone", u"+"_s, kUser, none},
        {"typed_exponent_is_dropped", u"1E5"_s, kUser, 15.0L},
        {"two_decimal_separators", u"1,234,5"_s, kUser, none},
        {"written_exponent_form_reads_back", u"1,5E20"_s, kField, 1.5e20L},
        {"written_negative_exponent_form", u"-1E18"_s, kField, -1e18L},
        {"small_exponent_form_is_dropped", u"1,5E17"_s, kField, 1.517L},
        {"written_plain_text", u"1234,5"_s, kField, 1234.5L},
        // Regression: any text in the exponent form from 10^18 on kept its exponent.
        {"typed_large_exponent_is_dropped", u"1E18"_s, kUser, 118.0L},
        {"pasted_large_exponent_is_dropped", u"1,5E20"_s, kUser, 1.52L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<long double> got = ReadNumber(row.text, kSpace, row.origin);
        EXPECT_TRUE(SameNumber(got, row.expected))
            << Describe(got) << " expected " << Describe(row.expected);
    }
}

TEST(FormatNumber, Table) {
    const long double eurOf100Sk = EurFromSk(100.0L, kSkPerEur);
    struct Row {
        const char* name;
        long double value;
        QString pattern;
        TSeparators separators;
        QString expected;
    } rows[] = {
        {"edit_decimals_optional", 1234.5L, kEditPattern, kSpace, u"1234,5"_s},
        {"edit_integer_has_no_separator", 12.0L, kEditPattern, kSpace, u"12"_s},
        {"edit_four_billionths_is_zero", 4e-9L, kEditPattern, kSpace, u"0"_s},
        {"edit_five_billionths_rounds_up", 5e-9L, kEditPattern, kSpace, u"0,00000001"_s},
        {"edit_negative", -2.5L, kEditPattern, kSpace, u"-2,5"_s},
        {"edit_eur_of_100_sk_has_8_decimals", eurOf100Sk, kEditPattern, kSpace, u"3,31939189"_s},
        {"edit_tiny_negative_has_no_sign", -1e-12L, kEditPattern, kSpace, u"0"_s},
        {"edit_minus_zero", -0.0L, kEditPattern, kSpace, u"0"_s},
        {"edit_30_126", 30.126L, kEditPattern, kSpace, u"30,126"_s},
        {"display_thousand", 1000.0L, u",0.00"_s, kSpace, u"1 000,00"_s},
        {"display_zero", 0.0L, u",0.00"_s, kSpace, u"0,00"_s},
        {"display_tiny_negative_has_no_sign", -0.004L, u",0.00"_s, kSpace, u"0,00"_s},
        {"display_half_away_from_zero", 0.125L, u",0.00"_s, kSpace, u"0,13"_s},
        {"display_negative_half_away_from_zero", -0.125L, u",0.00"_s, kSpace, u"-0,13"_s},
        {"display_18_digits_first", 1.005L, u",0.00"_s, kSpace, u"1,01"_s},
        {"display_carry_into_new_group", 999.995L, u",0.00"_s, kSpace, u"1 000,00"_s},
        {"display_groups", 1234567.891L, u",0.00"_s, kSpace, u"1 234 567,89"_s},
        {"display_negative_groups", -1234.5L, u",0.00"_s, kSpace, u"-1 234,50"_s},
        {"display_three_decimals", 30.126L, u",0.000"_s, kSpace, u"30,126"_s},
        {"display_four_decimals", 30.126L, u",0.0000"_s, kSpace, u"30,1260"_s},
        {"display_eur_of_100_sk", eurOf100Sk, u",0.00"_s, kSpace, u"3,32"_s},
        {"display_eur_of_100_sk_four", eurOf100Sk, u",0.0000"_s, kSpace, u"3,3194"_s},
        {"display_no_break_space", 1234567.0L, u",0.00"_s, kNoBreak, u"1\u00A0234\u00A0567,00"_s},
        {"display_point_locale", 1234.5L, u",0.00"_s, kPoint, u"1,234.50"_s},
        {"display_below_10_18_stays_fixed", 999999999999999999.0L, u",0.00"_s, kSpace,
         u"999 999 999 999 999 999,00"_s},
        {"exponent_form_from_10_18", 1e18L, u",0.00"_s, kSpace, u"1E18"_s},
        {"exponent_form_keeps_locale_separator", 1.5e20L, u",0.00"_s, kSpace, u"1,5E20"_s},
        {"exponent_form_point_locale", 1.5e20L, kEditPattern, kPoint, u"1.5E20"_s},
        {"exponent_form_negative", -2.5e30L, u",0.00"_s, kSpace, u"-2,5E30"_s},
        {"exponent_form_15_digits", 123456789012345678901234.0L, kEditPattern, kSpace,
         u"1,23456789012346E23"_s},
        {"largest", LDBL_MAX, kEditPattern, kSpace, u"1,18973149535723E4932"_s},
        {"infinity", std::numeric_limits<long double>::infinity(), kEditPattern, kSpace, u"INF"_s},
        {"minus_infinity", -std::numeric_limits<long double>::infinity(), kEditPattern, kSpace,
         u"-INF"_s},
        {"nan", std::numeric_limits<long double>::quiet_NaN(), kEditPattern, kSpace, u"NAN"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatNumber(row.value, row.pattern, row.separators), row.expected);
    }
}

TEST(FormatNumber, EditTextReadsBackToEightDecimals) {
    // What the program writes comes back rounded to the edit text's 8 decimals.
    const long double eur = EurFromSk(100.0L, kSkPerEur);
    const std::optional<long double> back =
        ReadNumber(FormatNumber(eur, kEditPattern, kSpace), kSpace);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, 3.31939189L);
    EXPECT_EQ(ReadNumber(FormatNumber(4e-9L, kEditPattern, kSpace), kSpace), 0.0L);
    EXPECT_EQ(ReadNumber(FormatNumber(1.5e20L, kEditPattern, kSpace), kSpace, TTextOrigin::Field),
              1.5e20L);
}

TEST(RegroupText, Table) {
    struct Row {
        const char* name;
        QString text;
        int selectionStart;
        bool grouping;
        TSeparators separators;
        QString expected;
        int caret;
    } rows[] = {
        {"fourth_digit_gets_a_group", u"1234"_s, 4, true, kSpace, u"1 234"_s, 5},
        {"seven_digits", u"1 234567"_s, 8, true, kSpace, u"1 234 567"_s, 9},
        {"digit_typed_in_the_middle", u"1 2345"_s, 6, true, kSpace, u"12 345"_s, 6},
        {"deleted_separator_comes_back", u"1234"_s, 1, true, kSpace, u"1 234"_s, 2},
        {"deleted_digit_regroups", u"1 23"_s, 4, true, kSpace, u"123"_s, 3},
        {"leading_zeros_are_digits", u"0012"_s, 4, true, kSpace, u"0 012"_s, 5},
        {"sign_not_counted", u"-1234,5"_s, 7, true, kSpace, u"-1 234,5"_s, 8},
        {"plus_not_counted", u"+123"_s, 4, true, kSpace, u"+123"_s, 4},
        {"decimals_not_grouped", u"1,23456"_s, 7, true, kSpace, u"1,23456"_s, 7},
        {"no_grouping_without_comma_format", u"1 234"_s, 5, false, kSpace, u"1234"_s, 4},
        {"empty_stays_empty", u""_s, 0, true, kSpace, u""_s, 0},
        {"minus_alone_stays", u"-"_s, 1, true, kSpace, u"-"_s, 1},
        {"plus_alone_stays", u"+"_s, 1, true, kSpace, u"+"_s, 1},
        {"typed_exponent_disappears", u"1E"_s, 2, true, kSpace, u"1"_s, 1},
        {"typed_large_exponent_disappears", u"1E18"_s, 2, true, kSpace, u"118"_s, 1},
        {"space_typed_alone_becomes_zero", u" "_s, 1, true, kSpace, u"0"_s, 1},
        {"pasted_junk", u"12 abc 34"_s, 9, true, kSpace, u"1 234"_s, 5},
        {"point_turns_decimal", u"12.5"_s, 4, true, kSpace, u"12,5"_s, 4},
        {"caret_kept_within_text", u" 12"_s, 0, true, kSpace, u"12"_s, 0},
        {"no_break_space_locale", u"1234567"_s, 7, true, kNoBreak, u"1\u00A0234\u00A0567"_s, 9},
        {"point_locale", u"1234567.5"_s, 9, true, kPoint, u"1,234,567.5"_s, 11},
        {"pasted_exponent_form_disappears", u"1,5E20"_s, 6, true, kSpace, u"1,520"_s, 5},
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
        QString text;
        TSeparators separators;
        TTextOrigin origin;
        QString expected;
    } rows[] = {
        {"written", u"1,5E20"_s, kSpace, TTextOrigin::Field, u"1,5E20"_s},
        {"written_negative", u"-2,5E30"_s, kSpace, TTextOrigin::Field, u"-2,5E30"_s},
        {"written_with_spaces_at_both_ends", u" 1,5E20 "_s, kSpace, TTextOrigin::Field,
         u"1,5E20"_s},
        {"written_point_in_a_comma_locale", u"1.5E20"_s, kSpace, TTextOrigin::Field, u"1,5E20"_s},
        {"written_grouped_digits", u"1\u00A0000E20"_s, kNoBreak, TTextOrigin::Field, u"1000E20"_s},
        {"typed_space_at_the_end", u"1E30 "_s, kSpace, TTextOrigin::User, u"130"_s},
        {"typed_grouped_digits", u"1\u00A0000E20"_s, kNoBreak, TTextOrigin::User,
         u"100\u00A0020"_s},
        {"pasted_comma_in_a_point_locale", u"-2,5E30"_s, kPoint, TTextOrigin::User, u"-2,530"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TRegrouped got = RegroupText(row.text, static_cast<int>(row.text.size()), true,
                                           row.separators, row.origin);
        EXPECT_EQ(got.Text, row.expected);
        EXPECT_EQ(got.Caret, row.expected.size());
        EXPECT_EQ(ReadNumber(got.Text, row.separators, row.origin),
                  ReadNumber(row.text, row.separators, row.origin));
    }
}

TEST(Keystroke, TypedCharacter) {
    EXPECT_EQ(TypedCharacter(u'.', kSpace), u',');
    EXPECT_EQ(TypedCharacter(u',', kSpace), u',');
    EXPECT_EQ(TypedCharacter(u'.', kPoint), u'.');
    EXPECT_EQ(TypedCharacter(u',', kPoint), u',');  // the thousands separator itself
    EXPECT_EQ(TypedCharacter(u'5', kSpace), u'5');
}

TEST(Keystroke, CandidateText) {
    EXPECT_EQ(CandidateText(u"12"_s, 2, 0, u"3"_s), u"123");
    EXPECT_EQ(CandidateText(u"12"_s, 0, 0, u"-"_s), u"-12");
    EXPECT_EQ(CandidateText(u"1 234"_s, 0, 5, u"9"_s), u"9");
    EXPECT_EQ(CandidateText(u"1 234"_s, 2, 2, u"0"_s), u"1 04");
}

TEST(Keystroke, CandidateAccepted) {
    struct Row {
        const char* name;
        QString candidate;
        TSeparators separators;
        bool accepted;
    } rows[] = {
        {"digit", u"5"_s, kSpace, true},
        {"decimal", u"12,5"_s, kSpace, true},
        {"second_decimal_separator", u"1,2,"_s, kSpace, false},
        {"eight_decimals", u"1,12345678"_s, kSpace, true},
        {"ninth_decimal", u"1,123456789"_s, kSpace, false},
        {"exponent_counts_as_a_decimal", u"1,12345678E"_s, kSpace, false},
        {"exponent_after_seven_decimals", u"1,1234567E"_s, kSpace, true},
        {"minus_alone", u"-"_s, kSpace, true},
        {"minus_in_front", u"-12,5"_s, kSpace, true},
        {"minus_after_digit", u"1-"_s, kSpace, false},
        {"plus_in_front", u"+5"_s, kSpace, true},
        {"plus_inside", u"1+2"_s, kSpace, false},
        {"exponent_mark", u"1E"_s, kSpace, true},
        {"exponent_first", u"E"_s, kSpace, false},
        {"exponent_overflow", u"1E9999"_s, kSpace, false},
        {"letter", u"a"_s, kSpace, false},
        {"letter_after_digit", u"1a"_s, kSpace, false},
        {"space_at_end", u"1 "_s, kSpace, true},
        {"space_at_start", u" 1"_s, kSpace, true},
        {"space_alone", u" "_s, kSpace, true},
        {"thousands_space_inside", u"1 2"_s, kSpace, true},
        {"plain_space_inside_no_break_locale", u"1 2"_s, kNoBreak, false},
        {"no_break_space_inside", u"1\u00A02"_s, kNoBreak, true},
        {"point_as_decimal", u"1.5"_s, kSpace, true},
        {"separator_alone", u","_s, kSpace, true},
        {"comma_thousands_in_point_locale", u"1,234"_s, kPoint, true},
        {"two_points_in_point_locale", u"1.2.3"_s, kPoint, false},
        {"other_script_digit", u"\u0661"_s, kSpace, false},
        {"right_to_left_mark", u"1\u200F"_s, kSpace, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CandidateAccepted(row.candidate, 8, row.separators), row.accepted);
    }
}

// A locale change rewrites only the separators of a text, one character for one, even where
// the new decimal separator is the old thousands separator.
TEST(WithSeparators, OnlyTheSeparatorsChange) {
    const TSeparators english{QChar(u'.'), QChar(u',')};
    const TSeparators german{QChar(u','), QChar(u'.')};
    const struct {
        const char* name;
        QString text;
        TSeparators from;
        TSeparators to;
        QString result;
    } rows[] = {
        {"english_to_slovak", u"1,234.5"_s, english, kSpace, u"1 234,5"_s},
        {"english_to_german_swaps", u"-1,234,567.25"_s, english, german, u"-1.234.567,25"_s},
        {"signs_digits_and_exponent_stay", u"+1.5E20"_s, english, german, u"+1,5E20"_s},
        {"minus_alone", u"-"_s, english, german, u"-"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WithSeparators(row.text, row.from, row.to), row.result);
    }
}

}  // namespace
