/*
 * Drives the calculator with short key scripts and checks what it shows, which keys it refuses and
 * which number it hands back, then checks the mapping from characters to keys and the writing of
 * numbers as text. A row's start value goes in through Reset, Play feeds the script key by key,
 * and Shown or Finish reads the outcome. Each script row gets a calculator of its own, so no state
 * passes from one row to the next. Number texts are tested twice: against hand-picked examples,
 * and against a reference that builds the text from 15 rounded digits, over pseudo-random values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/decimal_to_extended.h"
#include "core/scientific_digits.h"
#include "tests/support/extended_text.h"
#include "tests/support/split_mix.h"
#include "tests/support/utf16.h"
#include "text/calculator.h"

namespace {

using namespace std::string_literals;

// An ordinary space between groups, so that the expected texts below can be typed plainly. Scripts
// depend on it too: their decimal sign is the comma.
constexpr TSeparators kSpace{u',', u' '};
constexpr TSeparators kNoBreak{u',', u'\u00A0'};
constexpr TSeparators kPoint{u'.', u','};
// Decimal comma with a point between groups, as in German.
constexpr TSeparators kGerman{u',', u'.'};

// Presses the keys of script as typed with kSpace: characters go through CalculatorKeyFor,
// '\b' is Backspace. Returns how many keys were refused.
int Play(TCalculator& calculator, std::string_view script) {
    int refused = 0;
    for (const char c : script) {
        // Each char is widened to one char16_t by itself, so scripts have to stay ASCII.
        const std::optional<TCalculatorKey> key =
            c == '\b' ? TCalculatorKey::Backspace
                      : CalculatorKeyFor(static_cast<char16_t>(c), kSpace);
        // A character without a key fails the test but is then skipped, not counted as refused, so
        // a mistyped script doesn't pass for a calculator that refuses keys.
        EXPECT_TRUE(key.has_value()) << "no key for " << c;
        if (key && !calculator.Press(*key)) {
            ++refused;
        }
    }
    return refused;
}

// What the display shows, with the words the window gives the errors.
std::u16string Shown(const TCalculator& calculator) {
    // An error takes precedence over the number: the display text is read only under None.
    switch (calculator.Error()) {
        case TCalculator::TError::DivisionByZero:
            return U16("Delenie nulou");
        case TCalculator::TError::InvalidInput:
            return U16("Neplatný vstup");
        case TCalculator::TError::Overflow:
            return U16("Pretečenie");
        case TCalculator::TError::None:
            break;
    }
    return calculator.DisplayText(kSpace);
}

// One script with its expected outcome. A refused key doesn't end the script, so display is the
// state after the last key, whatever was refused on the way.
struct TScriptRow {
    const char* name;
    // Loaded with Reset before the first key. It counts as a result, not as typed digits: with 100
    // loaded, pressing 5 shows 5 and not 1005.
    Extended start;
    const char* script;
    std::u16string display;
    int refused;
};

// Takes a pointer pair so that tables of different lengths share one loop. The trace puts the
// row's name into each failure message.
void CheckScripts(const TScriptRow* begin, const TScriptRow* end) {
    for (const TScriptRow* row = begin; row != end; ++row) {
        SCOPED_TRACE(row->name);
        TCalculator calculator;
        calculator.Reset(row->start);
        EXPECT_EQ(Play(calculator, row->script), row->refused);
        // Has to follow the line above, since Play is what brings the calculator to the state
        // being read here.
        EXPECT_EQ(Shown(calculator), row->display);
    }
}

// Typing holds at most 15 digits, and a lone zero before the point isn't one of them:
// 0,000000000000001 has 15 decimals and is accepted whole, while a 16th decimal is refused. A
// refused key leaves the entry open, so in 1,2,3 the second comma is dropped and the 3 still
// lands, giving 1,23. Backspace edits typed digits only; on the result of 2+3= it is refused and
// the 5 stays.
TEST(Calculator, Typing) {
    const TScriptRow rows[] = {
        {"start_value_shown", Dec("3.31939189"), "", u"3,31939189"s, 0},
        {"start_value_grouped", Dec("1234567.5"), "", u"1 234 567,5"s, 0},
        {"digit_replaces_start_value", 100, "5", u"5"s, 0},
        {"typed_number_grouped", 0, "1234,5", u"1 234,5"s, 0},
        {"trailing_point_shown", 0, "12,", u"12,"s, 0},
        {"leading_zero_gives_way", 0, "007", u"7"s, 0},
        {"point_first_means_zero_point", 0, ",5", u"0,5"s, 0},
        {"zeros_after_point_kept", 0, "1,500", u"1,500"s, 0},
        {"second_point_refused", 0, "1,2,3", u"1,23"s, 1},
        {"sixteenth_digit_refused", 0, "1234567890123456", u"123 456 789 012 345"s, 1},
        {"zero_before_point_not_counted", 0, "0,000000000000001", u"0,000000000000001"s, 0},
        {"sixteenth_decimal_refused", 0, "0,1234567890123456", u"0,123456789012345"s, 1},
        {"backspace_deletes_last", 0, "123\b", u"12"s, 0},
        {"backspace_deletes_point", 0, "12,\b", u"12"s, 0},
        {"backspace_to_zero", 0, "5\b\b", u"0"s, 0},
        {"backspace_on_result_refused", 0, "2+3=\b", u"5"s, 1},
        {"sign_of_typed_number", 0, "12_", u"-12"s, 0},
        {"sign_twice", 0, "12__", u"12"s, 0},
        {"sign_then_more_digits", 0, "12_3", u"-123"s, 0},
        {"sign_of_zero_stays_zero", 0, "_", u"0"s, 0},
        {"sign_of_result", 0, "2+3=_", u"-5"s, 0},
        {"backspace_after_sign", 0, "5_\b", u"0"s, 0},
        {"clear", 0, "5+3C", u"0"s, 0},
        {"clear_drops_start_value", 42, "C", u"0"s, 0},
    };
    CheckScripts(std::begin(rows), std::end(rows));
}

// Operators work strictly left to right, so 2+3*4 is 5*4 = 20. Equals remembers the last operation
// and its second operand: 2+3=== runs 5, 8, 11, and a 7 typed after 2+3= gives 7+3 = 10. If no
// second operand was typed, the shown number serves, so 5+= is 5+5.
TEST(Calculator, Operations) {
    // Percent depends on the pending operator. After + or - it takes a share of the first operand,
    // so 200+10% shows 20; in a product it is plain hundredths, 200*0,1 = 20, where a share would
    // give 200*20 = 4000. The last row proves that the running value isn't cut to the 15 digits
    // shown: 0,333333333333333*3-1 would leave -1E-15 instead of 0.
    const TScriptRow rows[] = {
        {"add", 0, "2+3=", u"5"s, 0},
        {"left_to_right", 0, "2+3*4=", u"20"s, 0},
        {"running_result_after_operator", 0, "2+3*", u"5"s, 0},
        {"operator_replaced", 0, "5+*3=", u"15"s, 0},
        {"start_value_is_first_operand", 100, "+5=", u"105"s, 0},
        {"equals_repeats", 0, "2+3===", u"11"s, 0},
        {"equals_repeats_on_new_number", 0, "2+3=7=", u"10"s, 0},
        {"shown_number_as_second_operand", 0, "5+=", u"10"s, 0},
        {"equals_alone_changes_nothing", 7, "=", u"7"s, 0},
        {"subtract_to_negative", 0, "5-8=", u"-3"s, 0},
        {"divide", 0, "1/8=", u"0,125"s, 0},
        {"one_third_15_digits", 0, "1/3=", u"0,333333333333333"s, 0},
        {"two_thirds_rounded", 0, "2/3=", u"0,666666666666667"s, 0},
        {"grouped_result", 0, "1000*1000=", u"1 000 000"s, 0},
        {"exponent_form_from_1e15", 0, "999999999999999+1=", u"1E15"s, 0},
        {"largest_fixed_form", 0, "99999999999999*10+9=", u"999 999 999 999 999"s, 0},
        {"smallest_fixed_form", 0, "1/10000=", u"0,0001"s, 0},
        {"exponent_form_below_0_0001", 0, "1/100000=", u"1E-5"s, 0},
        {"percent_of_first_operand", 0, "200+10%", u"20"s, 0},
        {"percent_added", 0, "200+10%=", u"220"s, 0},
        {"percent_subtracted", 0, "200-10%=", u"180"s, 0},
        {"percent_in_product", 0, "200*10%=", u"20"s, 0},
        {"percent_alone", 0, "50%", u"0,5"s, 0},
        {"reciprocal", 0, "4R", u"0,25"s, 0},
        {"square_root", 0, "16Q", u"4"s, 0},
        {"square_root_15_digits", 0, "2Q", u"1,4142135623731"s, 0},
        {"square_root_of_second_operand", 0, "9+16Q=", u"13"s, 0},
        {"lower_case_letters", 0, "16q4r", u"0,25"s, 0},
        {"extended_precision_cancels", 0, "1/3*3-1=", u"0"s, 0},
    };
    CheckScripts(std::begin(rows), std::end(rows));
}

// An error locks the calculator: the six keys after 5/0= are all refused. Digits, the point,
// Backspace and Clear are the ways out, and the broken division must not survive them: after
// 5/0=C2= a remembered "/0" would bring the error back instead of 2. The overflow rows use start
// values because 15 typed digits can't get that far: 1e4000 squared is 1e8000, and the percent row
// needs 1e2500*1e2500/100 = 1e4998, both beyond the largest Extended, about 1.19e4932.
TEST(Calculator, Errors) {
    const TScriptRow rows[] = {
        {"division_by_zero", 0, "5/0=", u"Delenie nulou"s, 0},
        {"reciprocal_of_zero", 0, "0R", u"Delenie nulou"s, 0},
        {"zero_by_zero", 0, "0/0=", u"Delenie nulou"s, 0},
        {"root_of_negative", 0, "9_Q", u"Neplatný vstup"s, 0},
        {"root_of_negative_zero_is_zero", 0, "0_Q", u"0"s, 0},
        {"overflow", Dec("1e4000"), "*=", u"Pretečenie"s, 0},
        {"overflow_by_percent", Dec("1e2500"), "+%", u"Pretečenie"s, 0},
        {"operations_refused_while_error", 0, "5/0=+Q%R_=", u"Delenie nulou"s, 6},
        {"digit_starts_over", 0, "5/0=3+4=", u"7"s, 0},
        {"point_starts_over", 0, "5/0=,5", u"0,5"s, 0},
        {"backspace_clears_error", 0, "5/0=\b", u"0"s, 0},
        {"clear_clears_error", 0, "5/0=C", u"0"s, 0},
        {"no_pending_operation_after_error", 0, "5/0=C2=", u"2"s, 0},
    };
    CheckScripts(std::begin(rows), std::end(rows));
}

// Finish completes a pending operation only if its second operand was entered: 5+3 yields 8 but 5+
// yields 5, unlike 5+=, which shows 10. An error yields no value, even one that first arises
// inside Finish, as with 5/0.
TEST(Calculator, FinishYieldsTheNumberOrNothing) {
    const struct {
        const char* name;
        Extended start;
        const char* script;
        std::optional<Extended> result;
    } rows[] = {
        {"start_value_untouched", Dec("3.31939189"), "", Dec("3.31939189")},
        {"typed_number", 0, "12,5", Dec("12.5")},
        {"pending_operation_finished", 0, "5+3", Dec("8")},
        {"operator_without_operand_dropped", 0, "5+", Dec("5")},
        {"chained_operator_without_operand", 0, "2+3*", Dec("5")},
        {"extended_one_third", 0, "1/3=", Extended::FromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
        {"root_in_extended", 0, "2Q", Extended::FromBits(0x3FFF, 0xB504F333F9DE6484)},
        {"error_shown", 0, "5/0=", std::nullopt},
        {"error_from_pending_operation", 0, "5/0", std::nullopt},
        {"negative_zero_is_zero", 0, "0_", Dec("0")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TCalculator calculator;
        calculator.Reset(row.start);
        Play(calculator, row.script);
        const std::optional<Extended> result = calculator.Finish();
        // ASSERT rather than EXPECT: it leaves the test on a mismatch, so the dereferences below
        // find a value on both sides.
        ASSERT_EQ(result.has_value(), row.result.has_value());
        if (result) {
            // Compares bits because the display would hide the difference: one third must keep its
            // full 64-bit mantissa, and the zero from 0_ must come back without a sign bit.
            EXPECT_PRED2(SameBits, *result, *row.result);
        }
    }
}

// A point is taken as the decimal key even where the locale uses a comma, unless the locale groups
// with it: kNoBreak accepts it, kGerman doesn't. Thousands separators have no key, since the
// display puts them in itself. E has none either, so an exponent can't be typed, and digits
// outside ASCII are turned away.
TEST(Calculator, KeysFromCharacters) {
    const struct {
        const char* name;
        TSeparators separators;
        char16_t typed;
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
        {"arabic_digit", kSpace, u'\u0663', std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CalculatorKeyFor(row.typed, row.separators), row.key);
    }
}

// The form is chosen after rounding to 15 digits: 999999999999999.5 rounds up to 10^15 and so
// comes out as 1E15, not as a 16-digit fixed number. The lower limit is inclusive, so 0.00012,
// with exponent -4, stays fixed. Negative zero loses its sign.
TEST(GeneralNumberText, Examples) {
    const struct {
        const char* name;
        Extended value;
        bool grouping;
        std::u16string text;
    } rows[] = {
        {"zero", 0, true, u"0"s},
        {"negative_zero", Dec("-0"), true, u"0"s},
        {"integer", 12, true, u"12"s},
        {"grouped", Dec("1234.5"), true, u"1 234,5"s},
        {"ungrouped", Dec("1234.5"), false, u"1234,5"s},
        {"negative_grouped", -1234567, true, u"-1 234 567"s},
        {"rounded_to_15_digits", Dec("123456789.123456789"), true, u"123 456 789,123457"s},
        {"rounding_carries_into_exponent", Dec("999999999999999.5"), true, u"1E15"s},
        {"exponent_form", Dec("1.5e20"), true, u"1,5E20"s},
        {"negative_small", Dec("-2.5e-7"), true, u"-2,5E-7"s},
        {"fixed_down_to_0_0001", Dec("0.00012"), true, u"0,00012"s},
        {"tiny", Dec("1e-4000"), true, u"1E-4000"s},
        {"huge", Dec("9.99e4931"), true, u"9,99E4931"s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GeneralNumberText(row.value, kSpace, row.grouping), row.text);
    }
}

// The C library's "%.15g" rules over the 15 correctly rounded digits: the exponent form
// below 10^-4 and from 10^15 on, otherwise fixed; trailing zeros dropped. Only the spelling of
// the exponent and the separator differ.
std::u16string ReferenceGeneralText(Extended value) {
    // Zero is settled first, because the trimming below relies on a digit other than 0, and
    // because a negative zero must not get a minus.
    if (value.IsZero()) {
        return u"0"s;
    }
    const TScientificDigits rounded = ScientificDigits(value, 15);
    std::string digits = rounded.Digits;
    const int exponent = rounded.Exponent;
    const std::string sign = value.SignBit() ? "-" : "";
    std::string text;
    // The exponent belongs to the rounded digits, so a carry such as 9,99...→ 10 has already moved
    // it.
    if (exponent < -4 || exponent >= 15) {
        // Trims before the exponent is appended: 1.5e20 goes from 150000000000000 to 15, then to
        // 1,5E20. A single digit left gets no comma, as in 1E15.
        digits.erase(digits.find_last_not_of('0') + 1);
        text = digits.substr(0, 1) + (digits.size() > 1 ? "," + digits.substr(1) : "") + "E" +
               std::to_string(exponent);
    } else if (exponent < 0) {
        // Exponent -4 puts three zeros after the comma: 0.00012 becomes 0,000 followed by 12.
        text = "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        text = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "," +
               digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    // The E test protects the exponent's own zeros; without it 1,5E20 would be cut to 1,5E2.
    if (text.find(',') != std::string::npos && text.find('E') == std::string::npos) {
        // The comma stops the trimming, so zeros of the whole part survive: 100,000 becomes "100,"
        // and then 100.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == ',') {
            text.pop_back();
        }
    }
    return U16(sign + text);
}

TEST(GeneralNumberText, AgreesWithTheCRules) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    TSplitMix random(7);
    for (int i = 0; i < 20000; ++i) {
        // Up to 20 digits from 10^-30 to 10^30, many of them near a carry at the 15th digit.
        std::string digits = std::to_string(1 + random.Below(9));
        const auto count = static_cast<std::size_t>(random.Below(20));
        for (std::size_t k = 0; k < count; ++k) {
            // In every third number digits 2 to 15 are nines, as far as it is that long, so the
            // 16th digit decides whether a carry runs through all of them: 4,99999999999999
            // followed by 7 becomes 5.
            digits += static_cast<char>('0' + (i % 3 == 0 && k < 14 ? 9 : random.Below(10)));
        }
        // Subtracting count makes the drawn exponent that of the first digit, however many digits
        // follow it.
        const auto exponent =
            static_cast<std::int64_t>(random.Below(61)) - 30 - static_cast<std::int64_t>(count);
        const Extended value = DecimalToExtended(random.Below(2) != 0, digits, exponent).value();
        SCOPED_TRACE(Describe(value));
        // Grouping is off because the reference doesn't group.
        EXPECT_EQ(GeneralNumberText(value, kSpace, false), ReferenceGeneralText(value));
    }
}

}  // namespace
