#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/denominations.h"
#include "text/number_text.h"
#include "text/remainder_text.h"

// What one amount typed into one field makes the window show, composed from the core and the
// text rules: the other amount as its field holds it, both breakdowns, the remainder line, and
// the texts beside the pictures. The window builds the same from these parts step by step;
// the command line, the tests' oracle and the benchmark take it whole.

enum class TSide { Sk, Eur };

// The other field's side.
constexpr TSide OtherSide(TSide side) {
    return side == TSide::Sk ? TSide::Eur : TSide::Sk;
}

// A side's unit as amounts are written with it: "Sk", "EUR".
std::u16string_view UnitText(TSide side);

// An amount's text with its side's unit: "3,32 EUR".
std::u16string WithUnit(std::u16string_view amount, TSide side);

// The words a picture says beside its face, in the language of the moment, as the layer that
// shows them translates them ("%1" is the face, "%2" the number of pieces).
struct TPictureWords {
    std::u16string Count;      // "%1: %2x"
    std::u16string NotNeeded;  // "%1: netreba"
};

// Each face value as the user reads it, in the locale's way of writing numbers: "5 000 Sk",
// "0,50 EUR", and the words beside them. They change only with the locale or the language, so
// a display makes them once and keeps them until then.
struct TFaces {
    std::array<std::u16string, kSkDenominationCount> Sk;
    std::array<std::u16string, kEurDenominationCount> Eur;
    TPictureWords Words;
};
TFaces FaceTexts(TSeparators separators, TPictureWords words);

// How many pieces a count stands for: a negative amount's counts are negative, the pieces
// that make it up are not. In 64 bits, so that it holds for every count.
std::int64_t Pieces(std::int32_t count);

// A count as its label shows it: "3x", for -3 as well.
std::u16string CountText(std::int32_t count);

// Whether a denomination's count label shows: only for a count above 1, so a negative
// amount's pictures carry none; what a screen reader says of them still names the pieces.
inline bool CountShown(std::int32_t count) {
    return count > 1;
}

// count pieces of face: "2x 5 000 Sk", for -2 as well.
std::u16string PieceText(std::int32_t count, std::u16string_view face);

// What a picture says of its denomination: "5 000 Sk: 2x" (as its label shows it, for -2
// as well), "5 000 Sk: netreba" for one not needed, and only the face while everything is
// shown in colour.
std::u16string PictureText(std::u16string_view face, std::int32_t count, bool allInColour,
                           const TPictureWords& words);

// The steps of a conversion's breakdown, by name, for Compose and for the window, which takes
// them one by one so that it can stop where one fails.

// At Sk amount 0 every picture is shown in colour, neither needed nor not (PictureText).
bool AllInColour(Extended sk);

// The Sk breakdown into table, and what it leaves below the smallest coin: in raw units of
// 0.0001 Sk and as the remainder line.
struct TSkRest {
    std::int64_t Raw = 0;
    std::u16string Line;
};
TSkRest BreakDownSk(Extended sk, std::span<TDenomination> table, TSeparators separators);

// The EUR coins make up the amount as it is paid, rounded to whole cents (halves away from
// zero, as a sum to be paid was rounded); the breakdown goes into table. Returns that amount.
Extended BreakDownPaidEur(Extended eur, std::span<TDenomination> table);

struct TConversion {
    // Both amounts as the two fields hold them, and as they show them with the decimals asked.
    Extended Sk = 0;
    Extended Eur = 0;
    std::u16string SkText;
    std::u16string EurText;
    // The Sk breakdown and what it leaves below the smallest coin.
    std::array<std::int32_t, kSkDenominationCount> SkCounts{};
    std::int64_t SkRemainder = 0;  // raw units of 0.0001 Sk
    std::u16string Remainder;      // the remainder line
    // The EUR coins make up the amount as it is paid: rounded to whole cents.
    Extended EurPaid = 0;
    std::array<std::int32_t, kEurDenominationCount> EurCounts{};
    // At Sk amount 0 every picture is shown in colour, neither needed nor not (PictureText).
    bool AllInColour = false;
};

// amount put into the field of side from, as that field holds it; the other field gets its
// conversion as a field holds it. Throws TMathError for amounts outside the breakdown's range.
TConversion Compose(TSide from, Extended amount, int decimals, TSeparators separators);
