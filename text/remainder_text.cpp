/*
 * Rounds ten-thousandths to hundredths in integer arithmetic, then adds a sign and unit for the
 * remainder line.
 */
#include "text/remainder_text.h"

#include "text/digits.h"

std::u16string FormatRemainder(std::int64_t raw, char16_t decimalSeparator,
                               char16_t thousandsSeparator) {
    // Unsigned so that the most negative raw value has a magnitude too.
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                            : static_cast<std::uint64_t>(raw);
    std::uint64_t hundredths = magnitude / 100;
    const std::uint64_t dropped = magnitude % 100;
    // An exact half goes to the even neighbour: raw 3650 stays at 36 and reads 0,36, while 3750
    // moves from 37 to 38 and reads 0,38.
    if (dropped > 50 || (dropped == 50 && hundredths % 2 == 1)) {
        ++hundredths;
    }
    const std::u16string grouped =
        GroupDigits(Widened(std::to_string(hundredths / 100)), thousandsSeparator);
    const auto cents = static_cast<char16_t>(hundredths % 100);
    // Decided after rounding, so raw -50 reads 0,00 without a minus.
    const bool negative = raw < 0 && hundredths != 0;
    std::u16string result = negative ? u"-" : u"";
    result += grouped;
    result += decimalSeparator;
    result += static_cast<char16_t>(u'0' + cents / 10);
    result += static_cast<char16_t>(u'0' + cents % 10);
    return result;
}

std::u16string RemainderText(std::int64_t raw, TSeparators separators, TRemainderSign sign) {
    if (raw == 0) {
        return {};
    }
    const std::u16string number = FormatRemainder(raw, separators.Decimal, separators.Thousands);
    // With One, a minus in the number replaces the plus; a negative remainder rounded to zero has
    // none, so it reads "+0,00 Sk".
    const bool plus = sign == TRemainderSign::Plus || number.front() != u'-';
    return (plus ? u"+" : u"") + number + u" Sk";
}
