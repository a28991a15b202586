#include <gtest/gtest.h>

#include <QString>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/print_to.h"
#include "tests/support/slovak.h"
#include "text/calculator.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr TSeparators kSpace{u',', u' '};
constexpr TSeparators kNoBreak = kSlovakSeparators;
constexpr TSeparators kPoint{u'.', u','};
// Decimal comma with a point between groups, as in German.
constexpr TSeparators kGerman{u',', u'.'};

// Presses the keys of script as typed with kSpace: characters go through CalculatorKeyFor,
// '\b' is Backspace. Returns how many keys were refused.
int Play(TCalculator& calculator, std::string_view script) {
    int refused = 0;
    for (const char c : script) {
        const std::optional<TCalculatorKey> key =
            c == '\b' ? TCalculatorKey::Backspace : CalculatorKeyFor(QChar(c), kSpace);
        EXPECT_TRUE(key.has_value()) << "no key for " << c;
        if (key && !calculator.Press(*key)) {
            ++refused;
        }
    }
    return refused;
}

struct TScriptRow {
    const char* name;
    long double start;
    const char* script;
    QString display;
    int refused;
};

void CheckScripts(const TScriptRow* begin, const TScriptRow* end) {
    for (const TScriptRow* row = begin; row != end; ++row) {
        SCOPED_TRACE(row->name);
        TCalculator calculator;
        calculator.Reset(row->start);
        EXPECT_EQ(Play(calculator, row->script), row->refused);
        EXPECT_EQ(calculator.DisplayText(kSpace), row->display);
    }
}

TEST(Calculator, Typing) {
    const TScriptRow rows[] = {
        {"start_value_shown", 3.31939189L, "", u"3,31939189"_s, 0},
        {"start_value_grouped", 1234567.5L, "", u"1 234 567,5"_s, 0},
        {"digit_replaces_start_value", 100, "5", u"5"_s, 0},
        {"typed_number_grouped", 0, "1234,5", u"1 234,5"_s, 0},
        {"trailing_point_shown", 0, "12,", u"12,"_s, 0},
        {"leading_zero_gives_way", 0, "007", u"7"_s, 0},
        {"point_first_means_zero_point", 0, ",5", u"0,5"_s, 0},
        {"zeros_after_point_kept", 0, "1,500", u"1,500"_s, 0},
        {"second_point_refused", 0, "1,2,3", u"1,23"_s, 1},
        {"sixteenth_digit_refused", 0, "1234567890123456", u"123 456 789 012 345"_s, 1},
        {"zero_before_point_not_counted", 0, "0,000000000000001", u"0,000000000000001"_s, 0},
        {"sixteenth_decimal_refused", 0, "0,1234567890123456", u"0,123456789012345"_s, 1},
        {"backspace_deletes_last", 0, "123\b", u"12"_s, 0},
        {"backspace_deletes_point", 0, "12,\b", u"12"_s, 0},
        {"backspace_to_zero", 0, "5\b\b", u"0"_s, 0},
        {"backspace_on_result_refused", 0, "2+3=\b", u"5"_s, 1},
        {"sign_of_typed_number", 0, "12_", u"-12"_s, 0},
        {"sign_twice", 0, "12__", u"12"_s, 0},
        {"sign_then_more_digits", 0, "12_3", u"-123"_s, 0},
        {"sign_of_zero_stays_zero", 0, "_", u"0"_s, 0},
        {"sign_of_result", 0, "2+3=_", u"-5"_s, 0},
        {"backspace_after_sign", 0, "5_\b", u"0"_s, 0},
        {"clear", 0, "5+3C", u"0"_s, 0},
        {"clear_drops_start_value", 42, "C", u"0"_s, 0},
    };
    CheckScripts(std::begin(rows), std::end(rows));
}

TEST(Calculator, Operations) {
    const TScriptRow rows[] = {
        {"add", 0, "2+3=", u"5"_s, 0},
        {"left_to_right", 0, "2+3*4=", u"20"_s, 0},
        {"running_result_after_operator", 0, "2+3*", u"5"_s, 0},
        {"operator_replaced", 0, "5+*3=", u"15"_s, 0},
        {"start_value_is_first_operand", 100, "+5=", u"105"_s, 0},
        {"equals_repeats", 0, "2+3===", u"11"_s, 0},
        {"equals_repeats_on_new_number", 0, "2+3=7=", u"10"_s, 0},
        {"shown_number_as_second_operand", 0, "5+=", u"10"_s, 0},
        {"equals_alone_changes_nothing", 7, "=", u"7"_s, 0},
        {"subtract_to_negative", 0, "5-8=", u"-3"_s, 0},
        {"divide", 0, "1/8=", u"0,125"_s, 0},
        {"one_third_15_digits", 0, "1/3=", u"0,333333333333333"_s, 0},
        {"two_thirds_rounded", 0, "2/3=", u"0,666666666666667"_s, 0},
        {"grouped_result", 0, "1000*1000=", u"1 000 000"_s, 0},
        {"exponent_form_from_1e15", 0, "999999999999999+1=", u"1E15"_s, 0},
        {"largest_fixed_form", 0, "99999999999999*10+9=", u"999 999 999 999 999"_s, 0},
        {"smallest_fixed_form", 0, "1/10000=", u"0,0001"_s, 0},
        {"exponent_form_below_0_0001", 0, "1/100000=", u"1E-5"_s, 0},
        {"percent_of_first_operand", 0, "200+10%", u"20"_s, 0},
        {"percent_added", 0, "200+10%=", u"220"_s, 0},
        {"percent_subtracted", 0, "200-10%=", u"180"_s, 0},
        {"percent_in_product", 0, "200*10%=", u"20"_s, 0},
        {"percent_alone", 0, "50%", u"0,5"_s, 0},
        {"reciprocal", 0, "4R", u"0,25"_s, 0},
        {"square_root", 0, "16Q", u"4"_s, 0},
        {"square_root_15_digits", 0, "2Q", u"1,4142135623731"_s, 0},
        {"square_root_of_second_operand", 0, "9+16Q=", u"13"_s, 0},
        {"lower_case_letters", 0, "16q4r", u"0,25"_s, 0},
        {"extended_precision_cancels", 0, "1/3*3-1=", u"0"_s, 0},
    };
    CheckScripts(std::begin(rows), std::end(rows));
}

TEST(Calculator, Errors) {
    const TScriptRow rows[] = {
        {"division_by_zero", 0, "5/0=", u"Delenie nulou"_s, 0},
        {"reciprocal_of_zero", 0, "0R", u"Delenie nulou"_s, 0},
        {"zero_by_zero", 0, "0/0=", u"Delenie nulou"_s, 0},
        {"root_of_negative", 0, "9_Q", u"Neplatný vstup"_s, 0},
        {"root_of_negative_zero_is_zero", 0, "0_Q", u"0"_s, 0},
        {"overflow", 1e4000L, "*=", u"Pretečenie"_s, 0},
        {"overflow_by_percent", 1e2500L, "+%", u"Pretečenie"_s, 0},
        {"operations_refused_while_error", 0, "5/0=+Q%R_=", u"Delenie nulou"_s, 6},
        {"digit_starts_over", 0, "5/0=3+4=", u"7"_s, 0},
        {"point_starts_over", 0, "5/0=,5", u"0,5"_s, 0},
        {"backspace_clears_error", 0, "5/0=\b", u"0"_s, 0},
        {"clear_clears_error", 0, "5/0=C", u"0"_s, 0},
        {"no_pending_operation_after_error", 0, "5/0=C2=", u"2"_s, 0},
    };
    CheckScripts(std::begin(rows), std::end(rows));
}

TEST(Calculator, FinishYieldsTheNumberOrNothing) {
    const struct {
        const char* name;
        long double start;
        const char* script;
        std::optional<long double> result;
    } rows[] = {
        {"start_value_untouched", 3.31939189L, "", 3.31939189L},
        {"typed_number", 0, "12,5", 12.5L},
        {"pending_operation_finished", 0, "5+3", 8.0L},
        {"operator_without_operand_dropped", 0, "5+", 5.0L},
        {"chained_operator_without_operand", 0, "2+3*", 5.0L},
        {"extended_one_third", 0, "1/3=", 1.0L / 3.0L},
        {"root_in_extended", 0, "2Q", std::sqrt(2.0L)},
        {"error_shown", 0, "5/0=", std::nullopt},
        {"error_from_pending_operation", 0, "5/0", std::nullopt},
        {"negative_zero_is_zero", 0, "0_", 0.0L},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TCalculator calculator;
        calculator.Reset(row.start);
        Play(calculator, row.script);
        const std::optional<long double> result = calculator.Finish();
        ASSERT_EQ(result.has_value(), row.result.has_value());
        if (result) {
            EXPECT_EQ(*result, *row.result);
            EXPECT_FALSE(std::signbit(*result) && *result == 0);
        }
    }
}

TEST(Calculator, KeysFromCharacters) {
    const struct {
        const char* name;
        TSeparators separators;
        QChar typed;
        std::optional<TCalculatorKey> key;
    } rows[] = {
        {"digit", kSpace, u'7', TCalculatorKey::Digit7},
        {"zero", kSpace, u'0', TCalculatorKey::Digit0},
        {"decimal_comma", kSpace, u',', TCalculatorKey::Point},
        {"point_for_comma", kNoBreak, u'.', TCalculatorKey::Point},
        {"comma_for_point", kPoint, u'.', TCalculatorKey::Point},
        {"comma_is_thousands", kPoint, u',', std::nullopt},
        {"point_is_thousands", kGerman, u'.', std::nullopt},
        {"space_is_thousands", kSpace, u' ', std::nullopt},
        {"plus", kSpace, u'+', TCalculatorKey::Add},
        {"minus", kSpace, u'-', TCalculatorKey::Subtract},
        {"times", kSpace, u'*', TCalculatorKey::Multiply},
        {"divided", kSpace, u'/', TCalculatorKey::Divide},
        {"equals", kSpace, u'=', TCalculatorKey::Equals},
        {"percent", kSpace, u'%', TCalculatorKey::Percent},
        {"underscore_sign", kSpace, u'_', TCalculatorKey::ChangeSign},
        {"clear_upper", kSpace, u'C', TCalculatorKey::Clear},
        {"clear_lower", kSpace, u'c', TCalculatorKey::Clear},
        {"reciprocal_lower", kSpace, u'r', TCalculatorKey::Reciprocal},
        {"root_upper", kSpace, u'Q', TCalculatorKey::SquareRoot},
        {"other_letter", kSpace, u'x', std::nullopt},
        {"exponent_letter", kSpace, u'E', std::nullopt},
        {"arabic_digit", kSpace, QChar(0x0663), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CalculatorKeyFor(row.typed, row.separators), row.key);
    }
}

TEST(GeneralNumberText, Examples) {
    const struct {
        const char* name;
        long double value;
        bool grouping;
        QString text;
    } rows[] = {
        {"zero", 0, true, u"0"_s},
        {"negative_zero", -0.0L, true, u"0"_s},
        {"integer", 12, true, u"12"_s},
        {"grouped", 1234.5L, true, u"1 234,5"_s},
        {"ungrouped", 1234.5L, false, u"1234,5"_s},
        {"negative_grouped", -1234567, true, u"-1 234 567"_s},
        {"rounded_to_15_digits", 123456789.123456789L, true, u"123 456 789,123457"_s},
        {"rounding_carries_into_exponent", 999999999999999.5L, true, u"1E15"_s},
        {"exponent_form", 1.5e20L, true, u"1,5E20"_s},
        {"negative_small", -2.5e-7L, true, u"-2,5E-7"_s},
        {"fixed_down_to_0_0001", 0.00012L, true, u"0,00012"_s},
        {"tiny", 1e-4000L, true, u"1E-4000"_s},
        {"huge", 9.99e4931L, true, u"9,99E4931"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GeneralNumberText(row.value, kSpace, row.grouping), row.text);
    }
}

// The C library's "%.15Lg" chooses the same form (exponent below 10^-4 and from 10^15 on)
// and rounds correctly; only the spelling of the exponent and the separator differ.
QString ReferenceGeneralText(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    std::string text(buffer);
    const std::size_t mark = text.find('e');
    if (mark != std::string::npos) {
        const int exponent = std::stoi(text.substr(mark + 1));
        text = text.substr(0, mark) + "E" + std::to_string(exponent);
    }
    return QString::fromLatin1(text).replace(u'.', u',');
}

TEST(GeneralNumberText, AgreesWithTheCLibrary) {
    // No QApplication here, so the C library still uses the "C" locale's point.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const long double value = static_cast<long double>(mantissa(random)) *
                                  std::pow(10.0L, exponent(random)) *
                                  (1.0L + static_cast<long double>(i) * 1e-19L);
        SCOPED_TRACE(ReferenceGeneralText(value).toStdString());
        EXPECT_EQ(GeneralNumberText(value, kSpace, false), ReferenceGeneralText(value));
    }
}

}  // namespace
