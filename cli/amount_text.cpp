#include "cli/amount_text.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "text/csv.h"
#include "text/number_scan.h"

namespace {

// ASCII digits only, because the parser narrows each accepted digit to a char.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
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

using TParse = TScanResult;

// The number grammar of ReadAmount under separators; value is set for TParse::Number. A
// parenthesized number is negative and has no sign of its own.
TParse ParseStrict(QStringView text, TSeparators separators, bool parenthesized, Extended& value) {
    const TScanned scanned =
        ScanNumber(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())),
                   separators, TReadingRule::CommandLine, parenthesized);
    if (scanned.Result == TParse::Number) {
        value = scanned.Value;
    }
    return scanned.Result;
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
    // The rest may be empty, as for a bare "Sk"; the number grammar then refuses it for having no
    // digits.
    for (const QStringView unit : units) {
        if (text.endsWith(unit, Qt::CaseInsensitive)) {
            return Trimmed(text.chopped(unit.size()));
        }
    }
    return std::nullopt;
}

// "(1 234,50)", an accounting negative: text without its parentheses, and true.
bool Unparenthesized(QStringView& text) {
    // The size is checked first because the text can be empty here, once a unit has been taken
    // off. One call removes one pair, and text is left untouched when the result is false.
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

bool IsAmbiguousNumber(QStringView number, TSeparators separators) {
    if (!number.isEmpty() && (number.front() == u'+' || IsMinus(number.front()))) {
        number = number.mid(1);
    }
    const qsizetype separator = number.size() - 4;
    if (separator < 1 || separator > 3 || number.front() == u'0') {
        return false;
    }
    const QChar c = number[separator];
    if ((c != u'.' && c != u',') || c == separators.Decimal || c == separators.Thousands) {
        return false;
    }
    return std::all_of(number.begin(), number.begin() + separator, IsDigit) &&
           std::all_of(number.begin() + separator + 1, number.end(), IsDigit);
}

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
    if (IsAmbiguousNumber(cell, separators)) {
        // Read both ways: as the locale reads the separator as a decimal one, and as a locale
        // whose thousands separator it is.
        const QChar separator = cell[cell.size() - 4];
        const TSeparators grouping{separator == u'.' ? u',' : u'.', separator.unicode()};
        if (ParseStrict(cell, separators, parenthesized, result.Value) == TParse::Number &&
            ParseStrict(cell, grouping, parenthesized, result.Grouped) == TParse::Number) {
            result.Kind = TAmountKind::Ambiguous;
            return result;
        }
    }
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
    // The limit counts characters of the input: a surrogate pair or a whole escape such as \x09 is
    // one, so the result can be longer than maxCharacters.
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
            // The lead byte only suggests a length; the piece must still have that many bytes and
            // pass IsUtf8. A character cut off at the end gives a shorter piece and is shown byte
            // by byte.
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
