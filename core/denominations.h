#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/currency.h"

// One kind of banknote or coin, and how many of it the latest breakdown needed.
struct TDenomination {
    Currency Value;
    std::int32_t Count = 0;
};

// How many banknotes and coins each currency has.
inline constexpr std::size_t kSkDenominationCount = 12;
inline constexpr std::size_t kEurDenominationCount = 15;

using TSkTable = std::array<TDenomination, kSkDenominationCount>;
using TEurTable = std::array<TDenomination, kEurDenominationCount>;

// Program-wide tables, largest face value first (position 1 is index 0). Values start at
// zero; the window assigns them when it is created.
extern TSkTable SkDenominations;
extern TEurTable EurDenominations;

// The face values in table order, as raw Currency.
inline constexpr std::array<std::int64_t, kSkDenominationCount> kSkFaceValues = {
    50000000, 10000000, 5000000, 2000000, 1000000, 500000,
    200000,   100000,   50000,   20000,   10000,   5000};
inline constexpr std::array<std::int64_t, kEurDenominationCount> kEurFaceValues = {
    5000000, 2000000, 1000000, 500000, 200000, 100000, 50000, 20000,
    10000,   5000,    2000,    1000,   500,    200,    100};

// Number of banknotes at the top of each table; the rest are coins.
inline constexpr int kSkNoteCount = 7;
inline constexpr int kEurNoteCount = 7;

// Both tables with their face values and no counts: what the window starts from, and what
// anything that breaks an amount down without touching the window's tables works on.
struct TTables {
    TSkTable Sk;
    TEurTable Eur;
};
TTables FaceValueTables();
