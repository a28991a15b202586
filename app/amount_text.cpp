/*
 * Turns one piece of user text into an amount with a verdict, and renders user text for messages.
 * ReadAmount peels blanks, quotes and a currency unit off a view into the caller's string, then
 * hands the rest to ParseStrict, which must consume it to the last character. When that fails, the
 * same parser runs again under two fixed separator pairs, so that a number written for another
 * locale gets a different verdict from plain nonsense. Escaped is independent of the parsing.
 */
#include "app/amount_text.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/decimal_to_extended.h"

namespace {

// Large enough to leave any sane exponent alone, small enough that exponent * 10 + 9, and later
// the subtraction of the fraction digits, stays far inside 64 bits.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// ASCII digits alone, unlike QChar::isDigit: ParseStrict narrows them to char and subtracts u'0',
// which would garble digits of other scripts.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Spreadsheets and word processors group with any of these.
bool IsGroupSpace(QChar c) {
    return c == u' ' || c == QChar(0xA0) || c == QChar(0x202F) || c == QChar(0x2009) ||
           c == QChar(0x2007);
}

QStringView Trimmed(QStringView text) {
    while (!text.isEmpty() && text.front().isSpace()) {
        text = text.mid(1);
    }
    while (!text.isEmpty() && text.back().isSpace()) {
        text.chop(1);
    }
    return text;
}

enum class TParse { Number, NoNumber, OutOfRange };

// The number grammar of ReadAmount under separators; value is set for TParse::Number.
TParse ParseStrict(QStringView text, TSeparators separators, Extended& value) {
    // With a decimal comma and a space for thousands, "1.5" reads as 1.5; where "." groups
    // thousands, it is no decimal separator.
    const auto isDecimal = [separators](QChar c) {
        return c == separators.Decimal || ((c == u'.' || c == u',') && c != separators.Thousands);
    };
    const auto isGroup = [separators](QChar c) {
        return c == separators.Thousands || IsGroupSpace(c);
    };
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string digits;
    const qsizetype start = i;
    while (i < size && IsDigit(text[i])) {
        digits += static_cast<char>(text[i++].unicode());
    }
    // A separator counts as grouping only when a digit follows, and this is tried before the
    // decimal part. With "," for thousands, "1,234" gives the digits 1234, while "1,5" fails on
    // its one-digit group instead of becoming 15.
    if (i + 1 < size && isGroup(text[i]) && IsDigit(text[i + 1])) {
        const qsizetype leading = i - start;
        if (leading < 1 || leading > 3) {
            return TParse::NoNumber;
        }
        const QChar separator = text[i];
        while (i < size && text[i] == separator) {
            ++i;
            int groupDigits = 0;
            while (i < size && IsDigit(text[i])) {
                digits += static_cast<char>(text[i++].unicode());
                ++groupDigits;
            }
            if (groupDigits != 3) {
                return TParse::NoNumber;
            }
        }
    }
    std::int64_t fractionDigits = 0;
    if (i < size && isDecimal(text[i])) {
        ++i;
        while (i < size && IsDigit(text[i])) {
            digits += static_cast<char>(text[i++].unicode());
            ++fractionDigits;
        }
    }
    if (digits.empty()) {
        return TParse::NoNumber;
    }
    std::int64_t exponent = 0;
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i == size || !IsDigit(text[i])) {
            return TParse::NoNumber;
        }
        while (i < size && IsDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i++].unicode() - u'0'), kExponentCap);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != size) {
        return TParse::NoNumber;
    }
    // The value is digits times ten to the given exponent: "1 234,50" arrives as 123450 with -2,
    // and "1,5e3" as 15 with 3 - 1 = 2.
    const std::optional<Extended> number =
        DecimalToExtended(negative, digits, exponent - fractionDigits);
    if (!number) {
        return TParse::OutOfRange;
    }
    value = *number;
    return TParse::Number;
}

// Whether text is a number under the rules of a locale with a decimal point or one with a
// decimal comma.
bool ReadsElsewhere(QStringView text) {
    Extended ignored = 0;
    for (const TSeparators other :
         {TSeparators{QChar(u'.'), QChar(u',')}, TSeparators{QChar(u','), QChar(u'.')}}) {
        // OutOfRange counts as readable too: the notation was right, just the size was not.
        if (ParseStrict(text, other, ignored) != TParse::NoNumber) {
            return true;
        }
    }
    return false;
}

// The unit at the end of text, any case; text without it.
std::optional<QStringView> WithoutUnit(QStringView text, QStringView unit) {
    if (!text.endsWith(unit, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return Trimmed(text.chopped(unit.size()));
}

}  // namespace

TAmount ReadAmount(const QString& text, TSide from, TSeparators separators) {
    if (static_cast<std::size_t>(text.size()) > kLongestAmount) {
        return {TAmountKind::TooLong};
    }
    QStringView cell = Trimmed(text);
    // The size test keeps a lone quote, which is both front and back, from being sliced to a
    // negative length.
    if (cell.size() >= 2 && cell.front() == u'"' && cell.back() == u'"') {
        cell = Trimmed(cell.sliced(1, cell.size() - 2));
    }
    if (cell.isEmpty()) {
        return {TAmountKind::Empty};
    }
    const QStringView own = from == TSide::Sk ? u"Sk" : u"EUR";
    const QStringView other = from == TSide::Sk ? u"EUR" : u"Sk";
    if (const auto number = WithoutUnit(cell, own)) {
        cell = *number;
    } else if (const auto otherNumber = WithoutUnit(cell, other)) {
        // The other currency is reported only if a number precedes it. "abc EUR" keeps its unit
        // and ends as NotAnAmount below.
        Extended ignored = 0;
        if (ParseStrict(*otherNumber, separators, ignored) != TParse::NoNumber ||
            ReadsElsewhere(*otherNumber)) {
            return {TAmountKind::OtherCurrency};
        }
    }
    TAmount result;
    switch (ParseStrict(cell, separators, result.Value)) {
        case TParse::Number:
            result.Kind = TAmountKind::Amount;
            break;
        case TParse::OutOfRange:
            result.Kind = TAmountKind::OutOfRange;
            break;
        case TParse::NoNumber:
            result.Kind =
                ReadsElsewhere(cell) ? TAmountKind::OtherLocale : TAmountKind::NotAnAmount;
            break;
    }
    return result;
}

QString Escaped(const QString& text, int maxCharacters) {
    QString result;
    int shown = 0;
    qsizetype i = 0;
    while (i < text.size() && shown < maxCharacters) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        // A surrogate pair is judged and counted as one character and never cut in half; an
        // unpaired surrogate falls to the escapes below.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        switch (QChar::category(c)) {
            // A terminal acts on these, or they turn or hide what the message shows.
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Other_Surrogate:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                result += c < 0x100     ? QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'))
                          : c < 0x10000 ? QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'))
                                        : QStringLiteral("\\U%1").arg(c, 8, 16, QLatin1Char('0'));
                break;
            default:
                result += text.sliced(i, length);
                break;
        }
        i += length;
        ++shown;
    }
    // Marks a real cut: text of exactly maxCharacters characters gets no ellipsis.
    if (i < text.size()) {
        result += QChar(0x2026);
    }
    return result;
}
