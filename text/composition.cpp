/*
 * Turns one amount into what both sides show: the typed side keeps it as given, the other gets a
 * conversion rounded as its field would hold it. Compose runs the steps in order: convert, format,
 * break down Sk, break down EUR. Each breakdown writes its counts into a table, and the counts are
 * copied out only after that. The small text helpers build on each other, so unit, count and face
 * are worded in one place.
 */
#include "text/composition.h"

#include <QCoreApplication>
#include <cstdlib>

#include "core/core.h"

namespace {

// raw is in units of 0.0001: 5000 gives 0.5 and "0,50 EUR", while 50000000 divides evenly by 10000
// and gives "5 000 Sk".
QString FaceText(std::int64_t raw, TSide side, TSeparators separators) {
    const Extended value = Extended(raw) / 10000;
    // Notes and whole units without decimals, coins below one unit with their cents.
    const QString pattern = raw % 10000 == 0 ? QStringLiteral(",0") : QStringLiteral(",0.00");
    return WithUnit(FormatNumber(value, pattern, separators), side);
}

template <std::size_t N>
std::array<std::int32_t, N> Counts(const std::array<TDenomination, N>& table) {
    // Copies only the counts, so the result does not depend on the table, which the caller owns.
    std::array<std::int32_t, N> counts{};
    for (std::size_t i = 0; i < N; ++i) {
        counts[i] = table[i].Count;
    }
    return counts;
}

}  // namespace

TFaces FaceTexts(TSeparators separators) {
    TFaces faces;
    for (std::size_t i = 0; i < kSkDenominationCount; ++i) {
        faces.Sk[i] = FaceText(kSkFaceValues[i], TSide::Sk, separators);
    }
    for (std::size_t i = 0; i < kEurDenominationCount; ++i) {
        faces.Eur[i] = FaceText(kEurFaceValues[i], TSide::Eur, separators);
    }
    //: %1 is a banknote or coin such as "500 Sk", %2 how many of it the amount needs
    faces.Words.Count = QCoreApplication::translate("TBreakdownText", "%1: %2x");
    //: %1 is a banknote or coin such as "500 Sk"
    faces.Words.NotNeeded = QCoreApplication::translate("TBreakdownText", "%1: netreba");
    return faces;
}

std::int64_t Pieces(std::int32_t count) {
    // Widened before abs, as -2147483648 has no positive counterpart in 32 bits.
    return std::abs(static_cast<std::int64_t>(count));
}

QString CountText(std::int32_t count) {
    return QString::number(Pieces(count)) + u'x';
}

QString PieceText(std::int32_t count, const QString& face) {
    return CountText(count) + u' ' + face;
}

QString PictureText(const QString& face, std::int32_t count, bool allInColour,
                    const TPictureWords& words) {
    // A count other than 0 wins over allInColour. Both arguments go into one arg call, so a "%"
    // sequence inside face is not replaced again.
    if (count != 0) {
        return words.Count.arg(face, QString::number(Pieces(count)));
    }
    return allInColour ? face : words.NotNeeded.arg(face);
}

QString UnitText(TSide side) {
    return side == TSide::Sk ? QStringLiteral("Sk") : QStringLiteral("EUR");
}

QString WithUnit(const QString& amount, TSide side) {
    return amount + u' ' + UnitText(side);
}

bool AllInColour(Extended sk) {
    return sk == 0;
}

TSkRest BreakDownSk(Extended sk, std::span<TDenomination> table, TSeparators separators) {
    // Breakdown fills the counts of table and returns the rest, which is needed as a raw number
    // and as text.
    const std::int64_t raw = Breakdown(sk, table).raw();
    return {raw, RemainderText(raw, separators)};
}

Extended BreakDownPaidEur(Extended eur, std::span<TDenomination> table) {
    // Rounding comes before the breakdown, so that the coins add up to the amount returned.
    const Extended paid = RoundToCents(eur);
    Breakdown(paid, table);
    return paid;
}

TConversion Compose(TSide from, Extended amount, int decimals, TSeparators separators) {
    TConversion result;
    if (from == TSide::Sk) {
        result.Sk = amount;
        // Only the converted side passes through the field's rounding, so its text and its
        // breakdown start from the same value a field would give.
        result.Eur = AsFieldHoldsIt(EurFromSk(amount, kSkPerEur), separators);
    } else {
        result.Eur = amount;
        result.Sk = AsFieldHoldsIt(SkFromEur(amount, kSkPerEur), separators);
    }
    const QString pattern = DisplayPattern(decimals);
    result.SkText = FormatNumber(result.Sk, pattern, separators);
    result.EurText = FormatNumber(result.Eur, pattern, separators);

    // Fresh tables for this call; Counts may read them only after the breakdown of the same side.
    TTables tables = FaceValueTables();
    const TSkRest rest = BreakDownSk(result.Sk, tables.Sk, separators);
    result.SkRemainder = rest.Raw;
    result.Remainder = rest.Line;
    result.SkCounts = Counts(tables.Sk);
    result.EurPaid = BreakDownPaidEur(result.Eur, tables.Eur);
    result.EurCounts = Counts(tables.Eur);

    // Judged by the Sk amount even when the EUR side was typed.
    result.AllInColour = AllInColour(result.Sk);
    return result;
}
