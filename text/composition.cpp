#include "text/composition.h"

#include <QCoreApplication>
#include <cstdlib>

#include "core/core.h"

namespace {

QString FaceText(std::int64_t raw, const char* currency, TSeparators separators) {
    const Extended value = Extended(raw) / 10000;
    // Notes and whole units without decimals, coins below one unit with their cents.
    const QString pattern = raw % 10000 == 0 ? QStringLiteral(",0") : QStringLiteral(",0.00");
    return FormatNumber(value, pattern, separators) + u' ' + QLatin1String(currency);
}

template <std::size_t N>
std::array<std::int32_t, N> Counts(const std::array<TDenomination, N>& table) {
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
        faces.Sk[i] = FaceText(kSkFaceValues[i], "Sk", separators);
    }
    for (std::size_t i = 0; i < kEurDenominationCount; ++i) {
        faces.Eur[i] = FaceText(kEurFaceValues[i], "EUR", separators);
    }
    //: %1 is a banknote or coin such as "500 Sk", %2 how many of it the amount needs
    faces.Words.Count = QCoreApplication::translate("TBreakdownText", "%1: %2x");
    //: %1 is a banknote or coin such as "500 Sk"
    faces.Words.NotNeeded = QCoreApplication::translate("TBreakdownText", "%1: netreba");
    return faces;
}

std::int64_t Pieces(std::int32_t count) {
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
    if (count != 0) {
        return words.Count.arg(face, QString::number(Pieces(count)));
    }
    return allInColour ? face : words.NotNeeded.arg(face);
}

TConversion Compose(TSide from, Extended amount, int decimals, TSeparators separators) {
    TConversion result;
    if (from == TSide::Sk) {
        result.Sk = amount;
        result.Eur = AsFieldHoldsIt(EurFromSk(amount, kSkPerEur), separators);
    } else {
        result.Eur = amount;
        result.Sk = AsFieldHoldsIt(SkFromEur(amount, kSkPerEur), separators);
    }
    const QString pattern = DisplayPattern(decimals);
    result.SkText = FormatNumber(result.Sk, pattern, separators);
    result.EurText = FormatNumber(result.Eur, pattern, separators);

    TTables tables = FaceValueTables();
    result.SkRemainder = Breakdown(result.Sk, tables.Sk).raw();
    result.SkCounts = Counts(tables.Sk);
    result.Remainder = RemainderText(result.SkRemainder, separators);
    result.EurPaid = RoundToCents(result.Eur);
    Breakdown(result.EurPaid, tables.Eur);
    result.EurCounts = Counts(tables.Eur);

    result.AllInColour = result.Sk == 0;
    return result;
}
