/*
 * Turns one finished conversion into terminal text; the amounts, texts and piece counts are read
 * from TConversion, not worked out here. ConversionLines builds the equation and, with the
 * breakdown, places the coin and remainder lines between two lists from PiecesLine, while
 * PlainLine formats a single number. The text helpers work in UTF-16 standard strings, which Shown
 * turns into QString for joining and translation.
 */
#include "cli/conversion_lines.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/denominations.h"
#include "text/breakdown_summary.h"

namespace {

// Both arrays share N, so lists of different lengths do not compile. Their order must still agree,
// since index i pairs a count with its face.
template <std::size_t N>
QString PiecesLine(const QString& currency, const std::array<std::int32_t, N>& counts,
                   const std::array<std::u16string, N>& faces, bool owed) {
    std::vector<TPieceCount> pieces;
    for (std::size_t i = 0; i < N; ++i) {
        pieces.push_back({faces[i], counts[i]});
    }
    // A negative amount lists its pieces, marked as owed below.
    const std::u16string needed = PieceList(pieces);
    const QString list =
        needed.empty() ? QCoreApplication::translate("TCommandLine", "žiadne") : Shown(needed);
    // The mark needs pieces to refer to: a negative amount too small for any piece keeps the bare
    // currency and "žiadne".
    const QString label =
        owed && !needed.empty()
            ? QCoreApplication::translate("TCommandLine", "%1 (zostáva doplatiť)").arg(currency)
            : currency;
    return QStringLiteral("  ") + label + QStringLiteral(": ") + list;
}

}  // namespace

QString Shown(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

TSeparators SeparatorsOfLocale(const QLocale& locale) {
    return SeparatorsOf(locale.decimalPoint().toStdU16String(),
                        locale.groupSeparator().toStdU16String());
}

QStringList ConversionLines(const TConversion& conversion, TSide from, bool breakdown,
                            TSeparators separators, const TFaces& faces) {
    const QString sk = Shown(WithUnit(conversion.SkText, TSide::Sk));
    const QString eur = Shown(WithUnit(conversion.EurText, TSide::Eur));
    QStringList lines{from == TSide::Sk ? sk + QStringLiteral(" = ") + eur
                                        : eur + QStringLiteral(" = ") + sk};
    // Up to here separators and faces are unused: the equation takes SkText and EurText as already
    // formatted.
    if (!breakdown) {
        return lines;
    }
    lines << PiecesLine(Shown(UnitText(TSide::Sk)), conversion.SkCounts, faces.Sk,
                        conversion.Sk < 0);
    // Národná banka Slovenska exchanges Sk banknotes without a time limit, Sk coins only until
    // 2 January 2014: the coins' part is no longer worth its euros.
    std::int64_t coins = 0;
    // SkCounts must follow the order of kSkRows. FaceValue is in ten-thousandths of a koruna, so
    // two coins of 100000 add up to 200000, shown as 20 Sk. The sum stays in integers until it is
    // formatted.
    for (std::size_t i = 0; i < kSkRows.size(); ++i) {
        if (kSkRows[i].Kind == TPieceKind::Coin) {
            coins += Pieces(conversion.SkCounts[i]) * kSkRows[i].FaceValue;
        }
    }
    if (coins != 0) {
        lines << QStringLiteral("  ") +
                     QCoreApplication::translate("TCommandLine",
                                                 "z toho mince %1: banka ich už nevymieňa")
                         .arg(Shown(WithUnit(FormatNumber(Extended(coins) / Extended(10000),
                                                          DisplayPattern(2), separators),
                                             TSide::Sk)));
    }
    if (conversion.SkRemainder != 0) {
        lines << QStringLiteral("  ") +
                     Shown(RemainderText(conversion.SkRemainder, separators, TRemainderSign::One));
    }
    lines << PiecesLine(Shown(UnitText(TSide::Eur)), conversion.EurCounts, faces.Eur,
                        conversion.Eur < 0);
    return lines;
}

QString PlainLine(const TConversion& conversion, TSide from, int decimals, TSeparators separators) {
    // Formats the number afresh, because the ready text of that side would not follow decimals.
    return Shown(FormatNumber(from == TSide::Sk ? conversion.Eur : conversion.Sk,
                              DisplayPattern(decimals, false), separators));
}
