#include "cli/amount_text.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/decimal_to_extended.h"
#include "text/csv.h"

namespace {

constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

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

// Spreadsheets and word processors write U+2212 for a minus.
bool IsMinus(QChar c) {
    return c == u'-' || c == QChar(0x2212);
}

enum class TParse { Number, NoNumber, OutOfRange };

// The number grammar of ReadAmount under separators; value is set for TParse::Number. A
// parenthesized number is negative and has no sign of its own.
TParse ParseStrict(QStringView text, TSeparators separators, bool parenthesized, Extended& value) {
    const auto isDecimal = [separators](QChar c) {
        return c == separators.Decimal || ((c == u'.' || c == u',') && c != separators.Thousands);
    };
    const auto isGroup = [separators](QChar c) {
        return c == separators.Thousands || IsGroupSpace(c);
    };
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool negative = parenthesized;
    if (i < size && (text[i] == u'+' || IsMinus(text[i]))) {
        if (parenthesized) {
            return TParse::NoNumber;
        }
        negative = IsMinus(text[i]);
        ++i;
    }
    std::string digits;
    const qsizetype start = i;
    while (i < size && IsDigit(text[i])) {
        digits += static_cast<char>(text[i++].unicode());
    }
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
        // "1 234,-": whole units, as ledgers write them (also with an en dash).
        if (i + 1 == size && !digits.empty() && (text[i] == u'-' || text[i] == QChar(0x2013))) {
            ++i;
        }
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
        if (i < size && (text[i] == u'+' || IsMinus(text[i]))) {
            negativeExponent = IsMinus(text[i]);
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
bool ReadsElsewhere(QStringView text, bool parenthesized) {
    Extended ignored = 0;
    for (const TSeparators other : {TSeparators{u'.', u','}, TSeparators{u',', u'.'}}) {
        if (ParseStrict(text, other, parenthesized, ignored) != TParse::NoNumber) {
            return true;
        }
    }
    return false;
}

// Whether text takes more than kLongestAmount bytes in UTF-8, as a line of input counts them.
bool LongerThanAnyAmount(QStringView text) {
    std::size_t bytes = 0;
    for (const QChar c : text) {
        // A surrogate pair is four bytes, two for each half.
        bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
        if (bytes > kLongestAmount) {
            return true;
        }
    }
    return false;
}

// One of units at the end of text, any case; text without it.
std::optional<QStringView> WithoutUnit(QStringView text, std::initializer_list<QStringView> units) {
    for (const QStringView unit : units) {
        if (text.endsWith(unit, Qt::CaseInsensitive)) {
            return Trimmed(text.chopped(unit.size()));
        }
    }
    return std::nullopt;
}

// "(1 234,50)", an accounting negative: text without its parentheses, and true.
bool Unparenthesized(QStringView& text) {
    if (text.size() < 2 || text.front() != u'(' || text.back() != u')') {
        return false;
    }
    text = Trimmed(text.sliced(1, text.size() - 2));
    return true;
}

// The name and the ISO code of each currency.
constexpr std::initializer_list<QStringView> kSkUnits = {u"SKK", u"Sk"};
constexpr std::initializer_list<QStringView> kEurUnits = {u"EUR"};

}  // namespace

TAmount ReadAmount(const QString& text, TSide from, TSeparators separators) {
    if (LongerThanAnyAmount(text)) {
        return {TAmountKind::TooLong};
    }
    QStringView cell = Trimmed(text);
    if (cell.size() >= 2 && cell.front() == u'"' && cell.back() == u'"') {
        cell = Trimmed(cell.sliced(1, cell.size() - 2));
    }
    if (cell.isEmpty()) {
        return {TAmountKind::Empty};
    }
    // The parentheses go around the unit, or the unit follows them: "(12 Sk)", "(12) Sk".
    bool parenthesized = Unparenthesized(cell);
    const bool sk = from == TSide::Sk;
    if (const auto number = WithoutUnit(cell, sk ? kSkUnits : kEurUnits)) {
        cell = *number;
    } else if (const auto otherNumber = WithoutUnit(cell, sk ? kEurUnits : kSkUnits)) {
        QStringView other = *otherNumber;
        const bool negative = Unparenthesized(other) || parenthesized;
        Extended ignored = 0;
        if (ParseStrict(other, separators, negative, ignored) != TParse::NoNumber ||
            ReadsElsewhere(other, negative)) {
            return {TAmountKind::OtherCurrency};
        }
    }
    if (!parenthesized) {
        parenthesized = Unparenthesized(cell);
    }
    TAmount result;
    switch (ParseStrict(cell, separators, parenthesized, result.Value)) {
        case TParse::Number:
            result.Kind = TAmountKind::Amount;
            break;
        case TParse::OutOfRange:
            result.Kind = TAmountKind::OutOfRange;
            break;
        case TParse::NoNumber:
            result.Kind = ReadsElsewhere(cell, parenthesized) ? TAmountKind::OtherLocale
                                                              : TAmountKind::NotAnAmount;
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
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (c >= kEscapedByte + 0x80u && c <= kEscapedByte + 0xFFu) {
            // A byte that was no character (see ShownBytes).
            result += QStringLiteral("\\x%1").arg(static_cast<uint>(c - kEscapedByte), 2, 16,
                                                  QLatin1Char('0'));
            i += length;
            ++shown;
            continue;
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
    if (i < text.size()) {
        result += QChar(0x2026);
    }
    return result;
}

QString ShownBytes(std::string_view bytes, bool utf8) {
    QString shown;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        if (utf8) {
            length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        }
        const std::string_view piece = bytes.substr(i, length);
        if (lead < 0x80 || (utf8 && piece.size() == length && IsUtf8(piece))) {
            shown += QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
            i += length;
        } else {
            shown += QChar(static_cast<char16_t>(kEscapedByte + lead));
            ++i;
        }
    }
    return shown;
}
