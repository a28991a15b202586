/*
 * Turns one amount into its counterpart in the other currency and then into text. Convert does the
 * arithmetic once and stores both amounts, the piece counts and the Sk remainder in a TConversion.
 * ConversionLines and PlainLine only format that result, so both show the same numbers. The same
 * separators belong in both steps, since Convert passes the converted amount through text.
 */
#include "app/conversion_lines.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdlib>

#include "core/core.h"
#include "text/remainder_text.h"

namespace {

// The field keeps what it was given as its edit text does: at most eight decimals.
constexpr int kFieldDecimalPlaces = 8;

// Rounds by writing the value as edit text and reading it back, so digits beyond the eighth
// decimal are gone before any breakdown sees them. Text that does not read as a number gives 0.
long double AsFieldHoldsIt(long double value, TSeparators separators) {
    const QString editText = FormatNumber(value, EditPattern(kFieldDecimalPlaces), separators);
    return ReadNumber(editText, separators).value_or(0.0L);
}

template <std::size_t N>
std::array<TDenomination, N> Table(const std::array<std::int64_t, N>& faceValues) {
    std::array<TDenomination, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        // Only the face value is set; Count keeps its initial value until Breakdown fills it.
        table[i].Value = Currency::fromRaw(faceValues[i]);
    }
    return table;
}

template <std::size_t N>
std::array<std::int32_t, N> Counts(const std::array<TDenomination, N>& table) {
    std::array<std::int32_t, N> counts{};
    for (std::size_t i = 0; i < N; ++i) {
        counts[i] = table[i].Count;
    }
    return counts;
}

QString DisplayFormat(int decimals) {
    return QStringLiteral(",0.") + QString(decimals, u'0');
}

// A face value as the user reads it: "5 000", "0,50".
QString FaceText(std::int64_t raw, TSeparators separators) {
    // Raw values count 0.0001 units: 50000000 is 5000 and shows no decimals, while 5000 is 0.5,
    // leaves a remainder of 5000 and shows two.
    const long double value = static_cast<long double>(raw) / 10000.0L;
    return FormatNumber(value, raw % 10000 == 0 ? QStringLiteral(",0") : QStringLiteral(",0.00"),
                        separators);
}

// counts and faceValues are paired by index, so both must keep the order of the table that was
// broken down.
template <std::size_t N>
QString PiecesLine(const QString& currency, const std::array<std::int32_t, N>& counts,
                   const std::array<std::int64_t, N>& faceValues, bool owed,
                   TSeparators separators) {
    QStringList pieces;
    for (std::size_t i = 0; i < N; ++i) {
        if (counts[i] != 0) {
            // Counts of a negative amount are negative; "-1x 200 Sk" reads as nonsense.
            pieces << QString::number(std::abs(counts[i])) + QStringLiteral("x ") +
                          FaceText(faceValues[i], separators) + u' ' + currency;
        }
    }
    const QString list = pieces.isEmpty() ? QCoreApplication::translate("TCommandLine", "žiadne")
                                          : pieces.join(u", ");
    // A negative amount can still have no pieces: -0.001 EUR rounds to zero cents. The "still
    // owed" mark is then left out.
    const QString label =
        owed && !pieces.isEmpty()
            ? QCoreApplication::translate("TCommandLine", "%1 (zostáva doplatiť)").arg(currency)
            : currency;
    return QStringLiteral("  ") + label + QStringLiteral(": ") + list;
}

}  // namespace

TConversion Convert(long double amount, TSide from, TSeparators separators) {
    TConversion result;
    if (from == TSide::Sk) {
        result.Sk = amount;
        result.Eur = AsFieldHoldsIt(EurFromSk(amount, kSkPerEur), separators);
    } else {
        result.Eur = amount;
        result.Sk = AsFieldHoldsIt(SkFromEur(amount, kSkPerEur), separators);
    }
    auto skTable = Table(kSkFaceValues);
    // Breakdown leaves the piece counts in the table it is given, so it must run before Counts
    // reads them.
    result.SkRemainder = Breakdown(result.Sk, skTable).raw();
    result.SkCounts = Counts(skTable);
    auto eurTable = Table(kEurFaceValues);
    // Broken down from whole cents, unlike the stored amount: 0.126 EUR lists the pieces of 0.13.
    Breakdown(RoundToCents(result.Eur), eurTable);
    result.EurCounts = Counts(eurTable);
    return result;
}

QStringList ConversionLines(const TConversion& conversion, TSide from, int decimals, bool breakdown,
                            TSeparators separators) {
    const QString format = DisplayFormat(decimals);
    const QString sk = FormatNumber(conversion.Sk, format, separators) + QStringLiteral(" Sk");
    const QString eur = FormatNumber(conversion.Eur, format, separators) + QStringLiteral(" EUR");
    QStringList lines{from == TSide::Sk ? sk + QStringLiteral(" = ") + eur
                                        : eur + QStringLiteral(" = ") + sk};
    if (!breakdown) {
        return lines;
    }
    const bool skOwed = conversion.Sk < 0;
    lines << PiecesLine(QStringLiteral("Sk"), conversion.SkCounts, kSkFaceValues, skOwed,
                        separators);
    if (conversion.SkRemainder != 0) {
        const QString remainder =
            FormatRemainder(conversion.SkRemainder, separators.Decimal, separators.Thousands);
        // A negative remainder brings its own minus sign; a plus is added just to the others.
        lines << QStringLiteral("  ") +
                     (remainder.startsWith(u'-') ? QString() : QStringLiteral("+")) + remainder +
                     QStringLiteral(" Sk");
    }
    lines << PiecesLine(QStringLiteral("EUR"), conversion.EurCounts, kEurFaceValues,
                        conversion.Eur < 0, separators);
    return lines;
}

QString PlainLine(const TConversion& conversion, TSide from, int decimals, TSeparators separators) {
    // No comma in the pattern means no grouping: two decimals give "0.00", where DisplayFormat
    // gives ",0.00".
    return FormatNumber(from == TSide::Sk ? conversion.Eur : conversion.Sk,
                        QStringLiteral("0.") + QString(decimals, u'0'), separators);
}
