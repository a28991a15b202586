#pragma once

#include <array>
#include <cstdint>

#include "core/currency.h"

// One kind of banknote or coin, and how many of it the latest breakdown needed.
struct TDenomination {
    Currency Value;
    std::int32_t Count = 0;
};

// Program-wide tables, largest face value first (position 1 is index 0). Values start at
// zero; the window assigns them when it is created.
extern std::array<TDenomination, 12> SkDenominations;
extern std::array<TDenomination, 15> EurDenominations;

// The face values in table order, as raw Currency.
inline constexpr std::array<std::int64_t, 12> kSkFaceValues = {50000000, 10000000, 5000000, 2000000,
                                                               1000000,  500000,   200000,  100000,
                                                               50000,    20000,    10000,   5000};
inline constexpr std::array<std::int64_t, 15> kEurFaceValues = {
    5000000, 2000000, 1000000, 500000, 200000, 100000, 50000, 20000,
    10000,   5000,    2000,    1000,   500,    200,    100};

// Number of banknotes at the top of each table; the rest are coins.
inline constexpr int kSkNoteCount = 7;
inline constexpr int kEurNoteCount = 7;
