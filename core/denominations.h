#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/currency.h"

// One kind of banknote or coin, and how many of it the latest breakdown needed.
struct TDenomination {
    Currency Value;
    std::int32_t Count = 0;
};

// Whether a denomination is a banknote or a coin.
enum class TPieceKind { Note, Coin };

// A point and a rectangle in the window, in pixels at 96 dpi relative to the panel the pictures
// lie on.
struct TPlace {
    int Left;
    int Top;
};
struct TBox {
    int Left;
    int Top;
    int Width;
    int Height;
};

// Everything fixed about one denomination: its face value, the names of the window's
// components showing its picture and the picture's greyed overlay (also the pictures' names),
// its kind, and where the picture and its count label stand. The count label of a note stands
// left of it, right-aligned; that of a coin right of it, left-aligned.
struct TDenominationRow {
    std::int64_t FaceValue;  // raw Currency
    std::string_view Picture;
    std::string_view Overlay;
    TPieceKind Kind;
    TPlace PictureAt;
    TBox LabelAt;
};

// One table per currency, largest face value first (position 1 is index 0); the core's
// tables, the pictures' catalogue and the window's layout read them.
// clang-format off
inline constexpr auto kSkRows = std::to_array<TDenominationRow>({
    {50000000, "S5000", "k5000", TPieceKind::Note, {242, 458}, {176, 458, 60, 16}},
    {10000000, "S1000", "k1000", TPieceKind::Note, {248, 377}, {182, 377, 60, 16}},
    {5000000,  "S500",  "k500",  TPieceKind::Note, {254, 299}, {188, 299, 60, 16}},
    {2000000,  "S200",  "k200",  TPieceKind::Note, {260, 224}, {194, 224, 60, 16}},
    {1000000,  "S100",  "k100",  TPieceKind::Note, {266, 152}, {200, 152, 60, 16}},
    {500000,   "S50",   "k50",   TPieceKind::Note, {272, 83},  {206, 83, 60, 16}},
    {200000,   "S20",   "k20",   TPieceKind::Note, {278, 18},  {205, 18, 60, 16}},
    {100000,   "s10",   "k10",   TPieceKind::Coin, {26, 487},  {82, 506, 69, 16}},
    {50000,    "s5",    "k5",    TPieceKind::Coin, {26, 425},  {78, 440, 69, 16}},
    {20000,    "s2",    "k2",    TPieceKind::Coin, {26, 368},  {74, 381, 69, 16}},
    {10000,    "s1",    "k1",    TPieceKind::Coin, {26, 308},  {70, 319, 69, 16}},
    {5000,     "s050",  "k05",   TPieceKind::Coin, {25, 250},  {69, 264, 69, 16}},
});
inline constexpr auto kEurRows = std::to_array<TDenominationRow>({
    {5000000, "e500", "u500", TPieceKind::Note, {663, 459}, {597, 459, 60, 16}},
    {2000000, "e200", "u200", TPieceKind::Note, {670, 377}, {604, 377, 60, 16}},
    {1000000, "e100", "u100", TPieceKind::Note, {676, 295}, {610, 295, 60, 16}},
    {500000,  "e50",  "u50",  TPieceKind::Note, {683, 218}, {617, 218, 60, 16}},
    {200000,  "e20",  "u20",  TPieceKind::Note, {690, 147}, {624, 147, 60, 16}},
    {100000,  "e10",  "u10",  TPieceKind::Note, {696, 80},  {630, 80, 60, 16}},
    {50000,   "e5",   "u5",   TPieceKind::Note, {703, 18},  {634, 18, 60, 16}},
    {20000,   "e2",   "u2",   TPieceKind::Coin, {459, 487}, {517, 506, 69, 16}},
    {10000,   "e1",   "u1",   TPieceKind::Coin, {460, 428}, {512, 443, 69, 16}},
    {5000,    "e05",  "u05",  TPieceKind::Coin, {460, 365}, {514, 382, 69, 16}},
    {2000,    "e02",  "u02",  TPieceKind::Coin, {460, 305}, {510, 318, 69, 16}},
    {1000,    "e01",  "u01",  TPieceKind::Coin, {460, 250}, {506, 262, 69, 16}},
    {500,     "e005", "u005", TPieceKind::Coin, {460, 196}, {508, 206, 69, 16}},
    {200,     "e002", "u002", TPieceKind::Coin, {460, 142}, {504, 152, 69, 16}},
    {100,     "e001", "u001", TPieceKind::Coin, {460, 95},  {498, 102, 69, 16}},
});
// clang-format on

inline constexpr std::size_t kSkDenominationCount = kSkRows.size();
inline constexpr std::size_t kEurDenominationCount = kEurRows.size();

using TSkTable = std::array<TDenomination, kSkDenominationCount>;
using TEurTable = std::array<TDenomination, kEurDenominationCount>;

// Program-wide tables, largest face value first (position 1 is index 0). Values start at
// zero; the window assigns them when it is created.
extern TSkTable SkDenominations;
extern TEurTable EurDenominations;

// The face values of rows in table order, as raw Currency.
template <std::size_t N>
constexpr std::array<std::int64_t, N> FaceValuesOf(const std::array<TDenominationRow, N>& rows) {
    std::array<std::int64_t, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = rows[i].FaceValue;
    }
    return values;
}
inline constexpr auto kSkFaceValues = FaceValuesOf(kSkRows);
inline constexpr auto kEurFaceValues = FaceValuesOf(kEurRows);

// Both tables with their face values and no counts: what the window starts from, and what
// anything that breaks an amount down without touching the window's tables works on.
struct TTables {
    TSkTable Sk;
    TEurTable Eur;
};
TTables FaceValueTables();
