#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/denominations.h"
#include "text/number_text.h"
#include "text/remainder_text.h"

// What one amount typed into one field makes the window show, composed from the core and the
// text rules: the other amount as its field holds it, both breakdowns, the remainder line, and
// the texts beside the pictures. The window builds the same from these parts step by step;
// the command line, the tests' oracle and the benchmark take it whole.

enum class TSide { Sk, Eur };

// The words a picture says beside its face, in the language of the moment.
struct TPictureWords {
    QString Count;      // "%1: %2x"
    QString NotNeeded;  // "%1: netreba"
};

// Each face value as the user reads it, in the locale's way of writing numbers: "5 000 Sk",
// "0,50 EUR", and the words beside them. They change only with the locale or the language, so
// a display makes them once and keeps them until then.
struct TFaces {
    std::array<QString, kSkDenominationCount> Sk;
    std::array<QString, kEurDenominationCount> Eur;
    TPictureWords Words;
};
TFaces FaceTexts(TSeparators separators);

// How many pieces a count stands for: a negative amount's counts are negative, the pieces
// that make it up are not. In 64 bits, so that it holds for every count.
std::int64_t Pieces(std::int32_t count);

// A count as its label shows it: "3x", for -3 as well.
QString CountText(std::int32_t count);

// count pieces of face: "2x 5 000 Sk", for -2 as well.
QString PieceText(std::int32_t count, const QString& face);

// What a picture says of its denomination: "5 000 Sk: 2x" (as its label shows it, for -2
// as well), "5 000 Sk: netreba" for one not needed, and only the face while everything is
// shown in colour.
QString PictureText(const QString& face, std::int32_t count, bool allInColour,
                    const TPictureWords& words);

struct TConversion {
    // Both amounts as the two fields hold them, and as they show them with the decimals asked.
    Extended Sk = 0;
    Extended Eur = 0;
    QString SkText;
    QString EurText;
    // The Sk breakdown and what it leaves below the smallest coin.
    std::array<std::int32_t, kSkDenominationCount> SkCounts{};
    std::int64_t SkRemainder = 0;  // raw units of 0.0001 Sk
    QString Remainder;             // the remainder line
    // The EUR coins make up the amount as it is paid: rounded to whole cents.
    Extended EurPaid = 0;
    std::array<std::int32_t, kEurDenominationCount> EurCounts{};
    // At Sk amount 0 every picture is shown in colour, neither needed nor not (PictureText).
    bool AllInColour = false;
};

// amount put into the field of side from, as that field holds it; the other field gets its
// conversion as a field holds it. Throws TMathError for amounts outside the breakdown's range.
TConversion Compose(TSide from, Extended amount, int decimals, TSeparators separators);
