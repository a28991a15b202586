#pragma once

#include <span>

#include "core/currency.h"
#include "core/denominations.h"
#include "core/extended.h"

// Greedy breakdown of amount into the table's denominations, largest first. Fills every
// Count and returns what is left below the smallest Value (raw units of 0.0001).
// Throws the invalid-operation TMathError when the amount is outside the Currency range or
// a count's magnitude would not fit 32 bits (so no count is -2^31); the Counts then keep what
// the previous run set.
Currency Breakdown(Extended amount, std::span<TDenomination> table);
