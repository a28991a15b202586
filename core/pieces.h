#pragma once

#include <optional>

#include "core/currency.h"
#include "core/extended.h"

// amount + pieces x face, exact to the eighth decimal (all an amount field keeps): the
// amount's decimals stay as they were, whatever the binary form of either number.
// nullopt when taking pieces away (pieces < 0) would leave less than 0; the caller keeps the
// amount then. Throws the invalid-operation TMathError when the amount or the result lies
// outside the Currency range, as the breakdown of such an amount would.
std::optional<Extended> AddPieces(Extended amount, Currency face, int pieces);
