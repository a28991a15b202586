#pragma once

#include <cstring>
#include <optional>

// Bitwise equality of the 80 value bits, so that -0 differs from 0; two absent numbers are the
// same.
inline bool SameNumber(const std::optional<long double>& a, const std::optional<long double>& b) {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return std::memcmp(&*a, &*b, 10) == 0;
}
