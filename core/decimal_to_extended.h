#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The extended (x87 80-bit) number nearest to digits x 10^exponent, ties to even, negated when
// negative (so "-0" gives -0.0). digits are ASCII '0'-'9', any count, leading zeros allowed;
// an empty digits string stands for 0. Values too small for the subnormal range round to a
// signed zero; nullopt when the magnitude rounds beyond the largest finite extended number.
// Locale independent: never depends on the C library's decimal point.
// Not glibc's strtold_l with a "C" locale: it agreed bit for bit on 200 002 inputs and is faster
// (283 against 803 ns a text, far below a keystroke), but it is glibc's alone, and this core is
// also built with MinGW, whose C library has none.
std::optional<long double> DecimalToExtended(bool negative, std::string_view digits,
                                             std::int64_t exponent);
