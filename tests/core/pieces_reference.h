#pragma once

// What adding pieces gives, for the references of the arithmetic's tests: one signed count of
// hundred-millionths (10^-8) in 128 bits, plainly summed, then split into whole units and the
// rest, both with the sum's sign. Nothing of the product's own carrying between units and
// fractions. x86-64 hosts only, where the references run.

#include <cstdint>
#include <optional>

#if defined(__SIZEOF_INT128__)

struct TReferencePieces {
    std::int64_t Units = 0;
    std::int64_t HundredMillionths = 0;
};

// units + hundredMillionths / 10^8 (both with the amount's sign) plus pieces x faceRaw / 10^4;
// nullopt when taking pieces away (pieces < 0) leaves less than 0.
inline std::optional<TReferencePieces> ReferenceAddPieces(std::int64_t units,
                                                          std::int64_t hundredMillionths,
                                                          std::int64_t faceRaw, int pieces) {
    constexpr __int128 kPerUnit = 100'000'000;
    const __int128 sum = static_cast<__int128>(units) * kPerUnit + hundredMillionths +
                         static_cast<__int128>(faceRaw) * pieces * 10'000;
    if (pieces < 0 && sum < 0) {
        return std::nullopt;
    }
    // C++ divides toward zero, so quotient and remainder both take the sum's sign.
    return TReferencePieces{static_cast<std::int64_t>(sum / kPerUnit),
                            static_cast<std::int64_t>(sum % kPerUnit)};
}

#endif
