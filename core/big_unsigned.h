#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An unsigned integer of any size, little-endian 32-bit words without leading zero words: only
// what exact decimal reading and writing of extended numbers need.
class TBigUnsigned {
public:
    TBigUnsigned() = default;
    explicit TBigUnsigned(std::uint64_t value);
    static TBigUnsigned FromDigits(std::string_view digits);  // ASCII '0'-'9'

    bool IsZero() const { return m_words.empty(); }
    std::size_t BitLength() const;

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyByPowerOfFive(std::int64_t exponent);
    void MultiplyByPowerOfTen(std::int64_t exponent);
    void ShiftLeft(std::size_t bits);
    // this -= other, where this >= other.
    void Subtract(const TBigUnsigned& other);
    // The decimal digits, no leading zeros ("0" for zero).
    std::string ToDigits() const;

    friend int Compare(const TBigUnsigned& a, const TBigUnsigned& b);

private:
    void Trim();

    std::vector<std::uint32_t> m_words;
};
