#include "cli/conversion_lines.h"

#include <QCoreApplication>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

template <std::size_t N>
QString PiecesLine(const QString& currency, const std::array<std::int32_t, N>& counts,
                   const std::array<std::u16string, N>& faces, bool owed) {
    QStringList pieces;
    for (std::size_t i = 0; i < N; ++i) {
        if (counts[i] != 0) {
            // A negative amount lists its pieces, marked as owed below.
            pieces << Shown(PieceText(counts[i], faces[i]));
        }
    }
    const QString list = pieces.isEmpty() ? QCoreApplication::translate("TCommandLine", "žiadne")
                                          : pieces.join(u", ");
    const QString label =
        owed && !pieces.isEmpty()
            ? QCoreApplication::translate("TCommandLine", "%1 (zostáva doplatiť)").arg(currency)
            : currency;
    return QStringLiteral("  ") + label + QStringLiteral(": ") + list;
}

}  // namespace

QString Shown(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

QStringList ConversionLines(const TConversion& conversion, TSide from, bool breakdown,
                            TSeparators separators, const TFaces& faces) {
    const QString sk = Shown(WithUnit(conversion.SkText, TSide::Sk));
    const QString eur = Shown(WithUnit(conversion.EurText, TSide::Eur));
    QStringList lines{from == TSide::Sk ? sk + QStringLiteral(" = ") + eur
                                        : eur + QStringLiteral(" = ") + sk};
    if (!breakdown) {
        return lines;
    }
    lines << PiecesLine(Shown(UnitText(TSide::Sk)), conversion.SkCounts, faces.Sk,
                        conversion.Sk < 0);
    if (conversion.SkRemainder != 0) {
        lines << QStringLiteral("  ") +
                     Shown(RemainderText(conversion.SkRemainder, separators, TRemainderSign::One));
    }
    lines << PiecesLine(Shown(UnitText(TSide::Eur)), conversion.EurCounts, faces.Eur,
                        conversion.Eur < 0);
    return lines;
}

QString PlainLine(const TConversion& conversion, TSide from, int decimals, TSeparators separators) {
    return Shown(FormatNumber(from == TSide::Sk ? conversion.Eur : conversion.Sk,
                              DisplayPattern(decimals, false), separators));
}
