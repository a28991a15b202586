/*
 * Turns one amount, in Sk or EUR, into the numbers and texts shown for both sides. Compose
 * converts the amount, formats both sides, then breaks each down into a table of denominations and
 * copies the piece counts out of it. The texts beside the pictures are built separately, from a
 * face text and a count, and take the count's size without its sign. Nothing is kept between
 * calls: the breakdowns write into tables the caller passes in.
 */
#include "text/composition.h"

#include <cstdlib>

#include "core/core.h"
#include "text/digits.h"

namespace {

std::u16string FaceText(std::int64_t raw, TSide side, TSeparators separators) {
    // raw counts units of 0.0001, so 5000 is 0.5 and takes the pattern with decimals, while 10000
    // is 1 and takes the one without.
    const Extended value = Extended(raw) / 10000;
    // Notes and whole units without decimals, coins below one unit with their cents.
    const std::u16string_view pattern = raw % 10000 == 0 ? u",0" : u",0.00";
    return WithUnit(FormatNumber(value, pattern, separators), side);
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

TFaces FaceTexts(TSeparators separators, TPictureWords words) {
    TFaces faces;
    for (std::size_t i = 0; i < kSkDenominationCount; ++i) {
        faces.Sk[i] = FaceText(kSkFaceValues[i], TSide::Sk, separators);
    }
    for (std::size_t i = 0; i < kEurDenominationCount; ++i) {
        faces.Eur[i] = FaceText(kEurFaceValues[i], TSide::Eur, separators);
    }
    faces.Words = std::move(words);
    return faces;
}

std::int64_t Pieces(std::int32_t count) {
    // Widened before abs, since -2147483648 has no positive counterpart in 32 bits.
    return std::abs(static_cast<std::int64_t>(count));
}

std::u16string CountText(std::int32_t count) {
    return Widened(std::to_string(Pieces(count))) + u'x';
}

std::u16string PieceText(std::int32_t count, std::u16string_view face) {
    std::u16string text = CountText(count);
    text += u' ';
    text += face;
    return text;
}

std::u16string PictureText(std::u16string_view face, std::int32_t count, bool allInColour,
                           const TPictureWords& words) {
    // The count is tested first, so allInColour matters only for a count of 0.
    if (count != 0) {
        return FillIn(words.Count, {face, Widened(std::to_string(Pieces(count)))});
    }
    return allInColour ? std::u16string(face) : FillIn(words.NotNeeded, {face});
}

std::u16string_view UnitText(TSide side) {
    return side == TSide::Sk ? u"Sk" : u"EUR";
}

std::u16string WithUnit(std::u16string_view amount, TSide side) {
    std::u16string text(amount);
    text += u' ';
    text += UnitText(side);
    return text;
}

bool AllInColour(Extended sk) {
    return sk == 0;
}

TSkRest BreakDownSk(Extended sk, std::span<TDenomination> table, TSeparators separators) {
    // Breakdown fills table in place and returns what is left over.
    const std::int64_t raw = Breakdown(sk, table).Raw();
    return {raw, RemainderText(raw, separators)};
}

Extended BreakDownPaidEur(Extended eur, std::span<TDenomination> table) {
    // Rounded before the breakdown, so the coins match the amount returned: 3.319 is broken down
    // as 3.32.
    const Extended paid = RoundToCents(eur);
    Breakdown(paid, table);
    return paid;
}

TConversion Compose(TSide from, Extended amount, int decimals, TSeparators separators) {
    TConversion result;
    if (from == TSide::Sk) {
        result.Sk = amount;
        // Only the converted side goes through AsFieldHoldsIt; the given amount is kept unchanged.
        result.Eur = AsFieldHoldsIt(EurFromSk(amount, kSkPerEur), separators);
    } else {
        result.Eur = amount;
        result.Sk = AsFieldHoldsIt(SkFromEur(amount, kSkPerEur), separators);
    }
    // decimals shapes only the two texts; the breakdowns below work from the amounts.
    const std::u16string pattern = DisplayPattern(decimals);
    result.SkText = FormatNumber(result.Sk, pattern, separators);
    result.EurText = FormatNumber(result.Eur, pattern, separators);

    TTables tables = FaceValueTables();
    const TSkRest rest = BreakDownSk(result.Sk, tables.Sk, separators);
    result.SkRemainder = rest.Raw;
    result.Remainder = rest.Line;
    // Must follow BreakDownSk, which puts the counts into the table.
    result.SkCounts = Counts(tables.Sk);
    result.EurPaid = BreakDownPaidEur(result.Eur, tables.Eur);
    result.EurCounts = Counts(tables.Eur);

    result.AllInColour = AllInColour(result.Sk);
    return result;
}
