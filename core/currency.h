#pragma once

#include <cfloat>
#include <cstdint>

// Every amount is computed in x87 80-bit extended precision; a platform whose long double
// is anything else would give different results, so refuse to build there.
static_assert(LDBL_MANT_DIG == 64, "Varnel needs x87 80-bit extended long double");

// A fixed-point amount with four implied decimals: raw value = amount x 10 000.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t raw) { return Currency(raw); }
    constexpr std::int64_t raw() const { return m_raw; }

    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};
