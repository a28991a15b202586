/*
 * Does exact integer arithmetic on 32-bit words, lowest first, with 64-bit intermediates that
 * catch carries and borrows. Zero is the empty vector and the top word is otherwise non-zero;
 * BitLength and Compare rely on this, so operations that can leave zero words on top end in Trim.
 * DecimalToExtended builds its operands with FromDigits and the multiplications, aligns them with
 * ShiftLeft, then divides bit by bit with Compare and Subtract.
 */
#include "core/big_unsigned.h"

#include <algorithm>
#include <bit>

TBigUnsigned::TBigUnsigned(std::uint64_t value) {
    if (value != 0) {
        m_words.push_back(static_cast<std::uint32_t>(value));
        m_words.push_back(static_cast<std::uint32_t>(value >> 32));
        Trim();
    }
}

TBigUnsigned TBigUnsigned::FromDigits(std::string_view digits) {
    TBigUnsigned result;
    std::size_t i = 0;
    // Nine digits at a time keep the factor within 32 bits.
    while (i < digits.size()) {
        const std::size_t count = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        std::uint32_t factor = 1;
        for (std::size_t k = 0; k < count; ++k) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + k] - '0');
            factor *= 10;
        }
        // The last chunk may be shorter, so factor is ten to its length: "1234567890123" gives
        // 123456789, then 123456789 x 10^4 + 123.
        result.MultiplyAdd(factor, chunk);
        i += count;
    }
    return result;
}

void TBigUnsigned::Trim() {
    while (!m_words.empty() && m_words.back() == 0) {
        m_words.pop_back();
    }
}

std::size_t TBigUnsigned::BitLength() const {
    if (m_words.empty()) {
        return 0;
    }
    // For 2^32, the words {0, 1}, this is 64 - 31 = 33.
    return m_words.size() * 32 - static_cast<std::size_t>(std::countl_zero(m_words.back()));
}

void TBigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& word : m_words) {
        // At most (2^32 - 1)^2 + 2^32 - 1, which is below 2^64, so the new carry fits 32 bits
        // again.
        const std::uint64_t product = std::uint64_t{word} * factor + carry;
        word = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        m_words.push_back(static_cast<std::uint32_t>(carry));
    }
    // A factor of 0 leaves zero words behind.
    Trim();
}

void TBigUnsigned::MultiplyByPowerOfFive(std::int64_t exponent) {
    // The largest power of five within 32 bits. An exponent of 30 takes two of these steps, then a
    // factor of 5^4 = 625.
    constexpr std::uint32_t fiveToThe13 = 1220703125;
    for (; exponent >= 13; exponent -= 13) {
        MultiplyAdd(fiveToThe13, 0);
    }
    std::uint32_t factor = 1;
    for (; exponent > 0; --exponent) {
        factor *= 5;
    }
    MultiplyAdd(factor, 0);
}

void TBigUnsigned::MultiplyByPowerOfTen(std::int64_t exponent) {
    MultiplyByPowerOfFive(exponent);
    // 10^n = 5^n x 2^n. The exponent must not be negative: the cast would make it a huge shift.
    ShiftLeft(static_cast<std::size_t>(exponent));
}

void TBigUnsigned::ShiftLeft(std::size_t bits) {
    // Zero has to stay empty; the insert below would give it zero words.
    if (m_words.empty() || bits == 0) {
        return;
    }
    const std::size_t words = bits / 32;
    const unsigned rest = static_cast<unsigned>(bits % 32);
    // With rest 0 the carry would need a shift by 32, undefined for a 32-bit word.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& word : m_words) {
            const std::uint32_t next = word >> (32 - rest);
            word = (word << rest) | carry;
            carry = next;
        }
        if (carry != 0) {
            m_words.push_back(carry);
        }
    }
    m_words.insert(m_words.begin(), words, 0);
}

void TBigUnsigned::Subtract(const TBigUnsigned& other) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        // In 64 bits, a full word plus the borrow does not wrap to 0.
        const std::uint64_t subtrahend =
            std::uint64_t{i < other.m_words.size() ? other.m_words[i] : 0} + borrow;
        borrow = std::uint64_t{m_words[i]} < subtrahend ? 1 : 0;
        // Wraps modulo 2^32: {0, 1} minus {1} gives 0xFFFFFFFF and a borrow, which clears the
        // upper word.
        m_words[i] = static_cast<std::uint32_t>(m_words[i] - subtrahend);
        if (borrow == 0 && i >= other.m_words.size()) {
            break;
        }
    }
    Trim();
}

std::string TBigUnsigned::ToDigits() const {
    if (m_words.empty()) {
        return "0";
    }
    // Nine digits at a time, from the lowest.
    std::vector<std::uint32_t> rest = m_words;
    std::string reversed;
    reversed.reserve(m_words.size() * 10);
    while (!rest.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = rest.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | rest[i];
            // The remainder is below 10^9, so this quotient fits 32 bits.
            rest[i] = static_cast<std::uint32_t>(current / 1'000'000'000);
            remainder = current % 1'000'000'000;
        }
        while (!rest.empty() && rest.back() == 0) {
            rest.pop_back();
        }
        // Lower groups keep their zeros, the top one stops at its last non-zero digit: 1000000005
        // gives 5 and eight zeros, then 1.
        for (int k = 0; k < 9 && (!rest.empty() || remainder != 0); ++k) {
            reversed.push_back(static_cast<char>('0' + remainder % 10));
            remainder /= 10;
        }
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

int Compare(const TBigUnsigned& a, const TBigUnsigned& b) {
    // Without zero words on top, more words mean a larger number.
    if (a.m_words.size() != b.m_words.size()) {
        return a.m_words.size() < b.m_words.size() ? -1 : 1;
    }
    for (std::size_t i = a.m_words.size(); i-- > 0;) {
        if (a.m_words[i] != b.m_words[i]) {
            return a.m_words[i] < b.m_words[i] ? -1 : 1;
        }
    }
    return 0;
}
