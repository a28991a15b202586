#pragma once

#include <cstdint>

#include "core/extended.h"

// (high x 2^64 + low + f) x 2^exponent rounded to the nearest extended number, ties to even,
// onto the subnormal grid below the normal range and to an infinity beyond it; f is a fraction
// in (0, 1) when sticky and 0 otherwise. When sticky, high must not be 0: the leading bit may
// move at most 63 places before the rounding. The one rounding step every operation ends in.
Extended RoundToExtended(bool negative, std::uint64_t high, std::uint64_t low, int exponent,
                         bool sticky);
