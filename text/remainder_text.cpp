/*
 * Turns a raw remainder into a signed line of text using integers only, so no floating-point error
 * can shift a tie; the line's sign is chosen from the already rounded number.
 */
#include "text/remainder_text.h"

#include "text/digits.h"

QString FormatRemainder(std::int64_t raw, QChar decimalSeparator, QChar thousandsSeparator) {
    // Unsigned so that the most negative raw value has a magnitude too.
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                            : static_cast<std::uint64_t>(raw);
    std::uint64_t hundredths = magnitude / 100;
    const std::uint64_t dropped = magnitude % 100;
    // Ties go to the even hundredth: 12350 gives 123 with 50 left over, so 1,24, while 12250 stays
    // at 1,22.
    if (dropped > 50 || (dropped == 50 && hundredths % 2 == 1)) {
        ++hundredths;
    }
    const QString digits = QString::number(hundredths / 100);
    const QString grouped = GroupDigits(digits, thousandsSeparator);
    const QString cents = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    // Tested after rounding: -50 rounds to 0 hundredths and reads 0,00 without a minus.
    const bool negative = raw < 0 && hundredths != 0;
    return (negative ? QStringLiteral("-") : QString()) + grouped + decimalSeparator + cents;
}

QString RemainderText(std::int64_t raw, TSeparators separators, TRemainderSign sign) {
    if (raw == 0) {
        return QString();
    }
    const QString number = FormatRemainder(raw, separators.Decimal, separators.Thousands);
    const bool plus = sign == TRemainderSign::Plus || !number.startsWith(u'-');
    return (plus ? QStringLiteral("+") : QString()) + number + QStringLiteral(" Sk");
}
