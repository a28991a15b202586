#pragma once

#include <cstdint>
#include <optional>

#include "core/currency.h"
#include "core/extended.h"

// amount + pieces x face, exact to the eighth decimal (all an amount field keeps): the
// amount's decimals stay as they were, whatever the binary form of either number.
// nullopt when taking pieces away (pieces < 0) would leave less than 0; the caller keeps the
// amount then. Throws the invalid-operation TMathError when the amount or the result lies
// outside the Currency range, as the breakdown of such an amount would.
std::optional<Extended> AddPieces(Extended amount, Currency face, int pieces);

// AddPieces' exact step, in integers: an amount as whole units and hundred-millionths (10^-8,
// the eighth decimal place), both with the amount's sign, plus pieces x face, in the same
// form. nullopt when taking pieces away would leave less than 0.
inline constexpr std::int64_t kHundredMillionthsPerUnit = 100'000'000;
struct TUnitsAndHundredMillionths {
    std::int64_t Units = 0;
    std::int64_t HundredMillionths = 0;
};
std::optional<TUnitsAndHundredMillionths> AddPiecesExactly(TUnitsAndHundredMillionths amount,
                                                           Currency face, int pieces);
