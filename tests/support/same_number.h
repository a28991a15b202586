#pragma once

#include <optional>

#include "core/extended.h"

// Bitwise equality, so that -0 differs from 0 and a NaN's sign and payload count; two absent
// numbers are the same.
inline bool SameNumber(const std::optional<Extended>& a, const std::optional<Extended>& b) {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return a->SignAndExponent() == b->SignAndExponent() && a->Significand() == b->Significand();
}
