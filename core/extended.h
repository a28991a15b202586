#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

// A binary floating-point number with a 64-bit significand and a 15-bit exponent that computes
// exactly as the x87 unit does with 64-bit precision, rounding to nearest even and every
// exception masked: + - x / and the square root correctly rounded, subnormals kept, overflow to
// an infinity, invalid operations to the x87 default NaN. Plain integer arithmetic, so it gives
// the same bits on every processor, where the compiler's own extended type differs on each.
class Extended {
public:
    constexpr Extended() = default;

    // Exact: every integer of up to 64 bits fits the significand. Not from a floating-point
    // type, whose literals the compiler has already rounded its own way.
    template <typename T>
    requires(std::signed_integral<T> || (std::unsigned_integral<T> && sizeof(T) < 8 &&
                                         !std::same_as<T, bool>)) constexpr Extended(T value)
        : Extended(FromInteger(static_cast<std::int64_t>(value))) {}
    template <std::floating_point T>
    Extended(T) = delete;

    // The x87 layout: the sign and the 15-bit biased exponent; the significand with its explicit
    // integer bit.
    static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        Extended result;
        result.m_signAndExponent = signAndExponent;
        result.m_significand = significand;
        return result;
    }
    constexpr std::uint16_t SignAndExponent() const { return m_signAndExponent; }
    constexpr std::uint64_t Significand() const { return m_significand; }

    // The significand's explicit integer bit, and the exponent's bias.
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr int kBias = 16383;

    // The power of two of the significand's lowest bit, so that a finite value is exactly
    // Significand() x 2^LowestBitExponent(): subnormals share the smallest normal exponent.
    constexpr int LowestBitExponent() const {
        const int biased = BiasedExponent();
        return (biased == 0 ? 1 : biased) - kBias - 63;
    }

    static constexpr Extended Infinity(bool negative = false) {
        return FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit);
    }
    // What an invalid operation gives: the negative quiet NaN the x87 unit calls indefinite.
    static constexpr Extended DefaultNaN() { return FromBits(0xFFFF, 0xC000000000000000); }

    constexpr bool SignBit() const { return (m_signAndExponent & 0x8000) != 0; }
    // Encodings the x87 unit refuses as operands (a clear integer bit above the subnormal
    // exponent: unnormals, pseudo-NaNs and pseudo-infinities) count as NaNs, as glibc counts them.
    constexpr bool IsNaN() const {
        return (BiasedExponent() == 0x7FFF && m_significand != kIntegerBit) || IsUnsupported();
    }
    constexpr bool IsInfinite() const {
        return BiasedExponent() == 0x7FFF && m_significand == kIntegerBit;
    }
    constexpr bool IsFinite() const { return BiasedExponent() != 0x7FFF && !IsUnsupported(); }
    constexpr bool IsZero() const { return m_significand == 0 && BiasedExponent() == 0; }
    constexpr bool IsUnsupported() const {
        return BiasedExponent() != 0 && (m_significand & kIntegerBit) == 0;
    }

    constexpr Extended operator-() const {
        return FromBits(static_cast<std::uint16_t>(m_signAndExponent ^ 0x8000), m_significand);
    }
    constexpr Extended Abs() const {
        return FromBits(static_cast<std::uint16_t>(m_signAndExponent & 0x7FFF), m_significand);
    }

    friend Extended operator+(Extended a, Extended b);
    // A NaN keeps its sign through a subtraction, as on the x87 unit.
    friend Extended operator-(Extended a, Extended b) { return a + (b.IsNaN() ? b : -b); }
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    // IEEE comparison: a NaN is unordered with everything, -0 equals +0.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }

private:
    constexpr int BiasedExponent() const { return m_signAndExponent & 0x7FFF; }

    static constexpr Extended FromInteger(std::int64_t value) {
        if (value == 0) {
            return Extended();
        }
        const bool negative = value < 0;
        const std::uint64_t magnitude = negative
                                            ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
        const int shift = std::countl_zero(magnitude);
        return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) + kBias + 63 - shift),
                        magnitude << shift);
    }

    std::uint16_t m_signAndExponent = 0;
    std::uint64_t m_significand = 0;
};

// The square root, correctly rounded; -0 for -0 and the default NaN below zero.
Extended Sqrt(Extended x);

// x rounded toward zero to a whole number (the sign of a zero result is x's).
Extended Trunc(Extended x);

// x rounded to the nearest integer, ties to even, as the x87 unit's fistp stores it; the
// integer indefinite INT64_MIN for a NaN, an infinity or a result outside the 64-bit range.
std::int64_t RoundToInt64(Extended x);

// x rounded toward zero to an integer, with the same INT64_MIN for what does not fit.
std::int64_t TruncToInt64(Extended x);

// The nearest double, for interfaces that take one (a screen reader's value); double rounding
// is possible only below double's normal range.
double ToDouble(Extended x);
