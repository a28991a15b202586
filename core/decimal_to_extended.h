#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/extended.h"

// The extended number nearest to digits x 10^exponent, ties to even, negated when negative (so
// "-0" gives -0). digits are ASCII '0'-'9', any count, leading zeros allowed; an empty digits
// string stands for 0. Values too small for the subnormal range round to a signed zero;
// nullopt when the magnitude rounds beyond the largest finite extended number. Exact integer
// arithmetic of our own: it never depends on the C library or its locale.
std::optional<Extended> DecimalToExtended(bool negative, std::string_view digits,
                                          std::int64_t exponent);
