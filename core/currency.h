#pragma once

#include <cstdint>

// A fixed-point amount with four implied decimals: raw value = amount x 10 000.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t raw) { return Currency(raw); }
    constexpr std::int64_t Raw() const { return m_raw; }

    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};
