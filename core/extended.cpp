#include "core/extended.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/extended_parts.h"
#include "core/wide.h"

namespace {

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

Extended SignedZero(bool negative) {
    return Extended::FromBits(negative ? 0x8000 : 0, 0);
}

// The x87 rules for NaN operands: an encoding it does not support gives the default NaN; a
// signalling NaN is made quiet; a quiet NaN wins over a signalling one, of two of the same
// kind the one with the larger significand, and of two with the same significand the
// positive one.
Extended PropagateNaN(Extended a, Extended b) {
    if (a.IsUnsupported() || b.IsUnsupported()) {
        return Extended::DefaultNaN();
    }
    const auto quiet = [](Extended x) {
        return Extended::FromBits(x.SignAndExponent(), x.Significand() | kQuietBit);
    };
    if (a.IsNaN() && b.IsNaN()) {
        const bool aQuiet = (a.Significand() & kQuietBit) != 0;
        const bool bQuiet = (b.Significand() & kQuietBit) != 0;
        if (aQuiet != bQuiet) {
            return aQuiet ? a : b;
        }
        if (a.Significand() != b.Significand()) {
            return a.Significand() > b.Significand() ? quiet(a) : quiet(b);
        }
        return a.SignBit() ? quiet(b) : quiet(a);
    }
    return a.IsNaN() ? quiet(a) : quiet(b);
}

// A finite non-zero value as magnitude x 2^Exponent with the magnitude's top bit set.
struct TParts {
    bool Negative = false;
    int Exponent = 0;
    std::uint64_t Significand = 0;
};

TParts Unpack(Extended x) {
    TParts parts;
    parts.Negative = x.SignBit();
    const int shift = std::countl_zero(x.Significand());
    parts.Significand = x.Significand() << shift;
    parts.Exponent = x.LowestBitExponent() - shift;
    return parts;
}

// (high:low) >> shift for 0 < shift < 128; whether a one bit was lost goes to sticky.
void ShiftRight(std::uint64_t& high, std::uint64_t& low, int shift, bool& sticky) {
    if (shift >= 64) {
        sticky = sticky || low != 0 || (shift > 64 && (high << (128 - shift)) != 0);
        low = shift == 64 ? high : high >> (shift - 64);
        high = 0;
    } else {
        sticky = sticky || (low << (64 - shift)) != 0;
        low = (low >> shift) | (high << (64 - shift));
        high >>= shift;
    }
}

}  // namespace

Extended RoundToExtended(bool negative, std::uint64_t high, std::uint64_t low, int exponent,
                         bool sticky) {
    if (high == 0) {
        if (low == 0) {
            return SignedZero(negative);
        }
        high = low;
        low = 0;
        exponent -= 64;
    }
    const int shift = std::countl_zero(high);
    if (shift != 0) {
        high = (high << shift) | (low >> (64 - shift));
        low <<= shift;
        exponent -= shift;
    }
    // Now the value is (high + low / 2^64) x 2^(exponent + 64) with high's top bit set, and
    // high is the significand of the biased exponent below.
    int biased = exponent + 64 + 63 + Extended::kBias;
    if (biased <= 0) {
        // Below the normal range the result is rounded onto the subnormal grid instead.
        const int gridShift = 1 - biased;
        if (gridShift >= 128) {
            sticky = true;
            high = low = 0;
        } else {
            ShiftRight(high, low, gridShift, sticky);
        }
        biased = 0;
    }
    const bool guard = (low >> 63) != 0;
    const bool rest = (low << 1) != 0 || sticky;
    if (guard && (rest || (high & 1) != 0)) {
        ++high;
        if (high == 0) {
            high = Extended::kIntegerBit;
            ++biased;
        } else if (biased == 0 && high == Extended::kIntegerBit) {
            biased = 1;  // a subnormal rounded up to the smallest normal number
        }
    }
    if (biased >= 0x7FFF) {
        return Extended::Infinity(negative);
    }
    if (high == 0) {
        return SignedZero(negative);
    }
    return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), high);
}

Extended operator+(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && a.SignBit() != b.SignBit()) {
            return Extended::DefaultNaN();
        }
        return a.IsInfinite() ? a : b;
    }
    if (a.IsZero() || b.IsZero()) {
        if (a.IsZero() && b.IsZero()) {
            return SignedZero(a.SignBit() && b.SignBit());
        }
        return a.IsZero() ? b : a;
    }
    TParts x = Unpack(a);
    TParts y = Unpack(b);
    if (x.Exponent < y.Exponent || (x.Exponent == y.Exponent && x.Significand < y.Significand)) {
        std::swap(x, y);
    }
    // x is the larger magnitude; y is aligned to it in a 128-bit window, bits beyond it sticky.
    std::uint64_t high = y.Significand, low = 0;
    bool sticky = false;
    const int distance = x.Exponent - y.Exponent;
    if (distance >= 128) {
        high = 0;
        sticky = true;
    } else if (distance > 0) {
        ShiftRight(high, low, distance, sticky);
    }
    if (x.Negative == y.Negative) {
        std::uint64_t sumLow = low;
        std::uint64_t sumHigh = x.Significand + high;
        int exponent = x.Exponent - 64;
        if (sumHigh < high) {
            // Carried out of 128 bits: one bit to the right.
            sticky = sticky || (sumLow & 1) != 0;
            sumLow = (sumLow >> 1) | (sumHigh << 63);
            sumHigh = (sumHigh >> 1) | Extended::kIntegerBit;
            ++exponent;
        }
        return RoundToExtended(x.Negative, sumHigh, sumLow, exponent, sticky);
    }
    // x - (y + a fraction below the window) = (x - y - 1) + (1 - the fraction): the window's
    // last unit is borrowed and the rest stays sticky.
    std::uint64_t differenceLow = 0 - low;
    std::uint64_t differenceHigh = x.Significand - high - (low != 0 ? 1 : 0);
    if (sticky) {
        differenceHigh -= differenceLow == 0 ? 1 : 0;
        differenceLow -= 1;
    }
    if (differenceHigh == 0 && differenceLow == 0 && !sticky) {
        return SignedZero(false);
    }
    return RoundToExtended(x.Negative, differenceHigh, differenceLow, x.Exponent - 64, sticky);
}

Extended operator*(Extended a, Extended b) {
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero()) {
            return Extended::DefaultNaN();
        }
        return Extended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) {
        return SignedZero(negative);
    }
    const TParts x = Unpack(a);
    const TParts y = Unpack(b);
    const TWide product = Multiply(x.Significand, y.Significand);
    return RoundToExtended(negative, product.High, product.Low, x.Exponent + y.Exponent, false);
}

Extended operator/(Extended a, Extended b) {
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    if (a.IsInfinite()) {
        return b.IsInfinite() ? Extended::DefaultNaN() : Extended::Infinity(negative);
    }
    if (b.IsInfinite()) {
        return SignedZero(negative);
    }
    if (b.IsZero()) {
        return a.IsZero() ? Extended::DefaultNaN() : Extended::Infinity(negative);
    }
    if (a.IsZero()) {
        return SignedZero(negative);
    }
    const TParts x = Unpack(a);
    const TParts y = Unpack(b);
    // x x 2^127 / y in two 64-bit steps: x / 2 < y, so the first quotient fits, and it has at
    // least 63 bits, enough for the significand and the rounding bit together with the second.
    const TQuotient first = Divide(x.Significand >> 1, x.Significand << 63, y.Significand);
    const TQuotient second = Divide(first.Remainder, 0, y.Significand);
    return RoundToExtended(negative, first.Quotient, second.Quotient, x.Exponent - y.Exponent - 127,
                           second.Remainder != 0);
}

std::partial_ordering operator<=>(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) {
        return std::partial_ordering::unordered;
    }
    if (a.IsZero() && b.IsZero()) {
        return std::partial_ordering::equivalent;
    }
    if (a.SignBit() != b.SignBit()) {
        return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Magnitudes compare by the power of two of their significands, then by the significands:
    // a subnormal or a pseudo-denormal (integer bit set at the subnormal exponent) has the
    // smallest normal exponent's scale.
    const int aExponent = a.LowestBitExponent();
    const int bExponent = b.LowestBitExponent();
    const auto order =
        aExponent != bExponent ? aExponent <=> bExponent : a.Significand() <=> b.Significand();
    if (order == 0) {
        return std::partial_ordering::equivalent;
    }
    const bool less = (order < 0) != a.SignBit();
    return less ? std::partial_ordering::less : std::partial_ordering::greater;
}

Extended Sqrt(Extended x) {
    if (x.IsNaN()) {
        return PropagateNaN(x, x);
    }
    if (x.IsZero()) {
        return x;
    }
    if (x.SignBit()) {
        return Extended::DefaultNaN();
    }
    if (x.IsInfinite()) {
        return x;
    }
    const TParts parts = Unpack(x);
    // An even power of two outside a 128-bit radicand whose root has exactly 64 bits.
    const bool odd = (parts.Exponent & 1) != 0;
    std::uint64_t high = odd ? parts.Significand >> 1 : parts.Significand;
    std::uint64_t low = odd ? parts.Significand << 63 : 0;
    const int exponent = (parts.Exponent - (odd ? 63 : 64)) / 2;

    // The integer root bit by bit; what is left of the radicand at the end is the remainder.
    std::uint64_t root = 0;
    TWide rest{0, 0};
    for (int bit = 63; bit >= 0; --bit) {
        // Bring down the next two bits of the radicand.
        rest.High = (rest.High << 2) | (rest.Low >> 62);
        rest.Low = (rest.Low << 2) | (high >> 62);
        high = (high << 2) | (low >> 62);
        low <<= 2;
        // Try the bit: the trial subtrahend is 4 x root + 1.
        const TWide trial{root >> 62, (root << 2) | 1};
        if (rest.High > trial.High || (rest.High == trial.High && rest.Low >= trial.Low)) {
            rest.High = rest.High - trial.High - (rest.Low < trial.Low ? 1 : 0);
            rest.Low -= trial.Low;
            root = (root << 1) | 1;
        } else {
            root <<= 1;
        }
    }
    // A root is never exactly halfway; above the half when the remainder exceeds the root.
    const bool aboveHalf = rest.High != 0 || rest.Low > root;
    const bool inexact = rest.High != 0 || rest.Low != 0;
    const std::uint64_t below = (aboveHalf ? Extended::kIntegerBit : 0) | (inexact ? 1 : 0);
    return RoundToExtended(false, root, below, exponent - 64, false);
}

Extended Trunc(Extended x) {
    if (x.IsNaN()) {
        return PropagateNaN(x, x);
    }
    if (x.IsInfinite() || x.IsZero()) {
        return x;
    }
    const TParts parts = Unpack(x);
    if (parts.Exponent >= 0) {
        return x;
    }
    if (parts.Exponent <= -64) {
        return SignedZero(x.SignBit());
    }
    const std::uint64_t whole = parts.Significand >> -parts.Exponent;
    return RoundToExtended(parts.Negative, 0, whole, 0, false);
}

namespace {

constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

std::int64_t SignedInteger(bool negative, std::uint64_t magnitude) {
    if (negative) {
        return magnitude <= Extended::kIntegerBit ? static_cast<std::int64_t>(0 - magnitude)
                                                  : kIndefinite;
    }
    return magnitude < Extended::kIntegerBit ? static_cast<std::int64_t>(magnitude) : kIndefinite;
}

// x as a signed 64-bit integer, its magnitude rounded by rounds(whole, fraction) (the fraction
// as 64 bits below the binary point); the integer indefinite where that does not fit.
template <typename Rounding>
std::int64_t ToInt64(Extended x, Rounding rounds) {
    if (!x.IsFinite()) {
        return kIndefinite;
    }
    if (x.IsZero()) {
        return 0;
    }
    const TParts parts = Unpack(x);
    if (parts.Exponent > 0) {
        return kIndefinite;  // at least 2^64
    }
    std::uint64_t magnitude = parts.Significand;
    if (parts.Exponent < 0) {
        // Below 2^-64 the value is under a half, and nothing rounds it up.
        const int shift = -parts.Exponent;
        const std::uint64_t whole = shift >= 64 ? 0 : parts.Significand >> shift;
        const std::uint64_t fraction = shift > 64    ? 0
                                       : shift == 64 ? parts.Significand
                                                     : parts.Significand << (64 - shift);
        magnitude = whole;
        if (rounds(whole, fraction) && ++magnitude == 0) {
            return kIndefinite;
        }
    }
    return SignedInteger(parts.Negative, magnitude);
}

}  // namespace

std::int64_t RoundToInt64(Extended x) {
    return ToInt64(x, [](std::uint64_t whole, std::uint64_t fraction) {
        return fraction > Extended::kIntegerBit ||
               (fraction == Extended::kIntegerBit && (whole & 1) != 0);
    });
}

std::int64_t TruncToInt64(Extended x) {
    return ToInt64(x, [](std::uint64_t, std::uint64_t) { return false; });
}

double ToDouble(Extended x) {
    if (x.IsNaN()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x.IsInfinite()) {
        return x.SignBit() ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
    }
    if (x.IsZero()) {
        return x.SignBit() ? -0.0 : 0.0;
    }
    const TParts parts = Unpack(x);
    // Rounded to double's 53 bits once, by the conversion from the integer significand.
    const double magnitude = std::ldexp(static_cast<double>(parts.Significand), parts.Exponent);
    return parts.Negative ? -magnitude : magnitude;
}
