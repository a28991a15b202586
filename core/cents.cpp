#include "core/cents.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Beyond this no amount has a breakdown, and the cents would not fit 64 bits.
constexpr long double kRoundedBelow = 1e16L;

}  // namespace

long double RoundToCents(long double amount) {
    if (!std::isfinite(amount) || std::fabs(amount) >= kRoundedBelow) {
        return amount;
    }
    // 18 significant digits d0.d1...d17 x 10^exponent, correctly rounded (ties to even).
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(amount),
                                       std::chars_format::scientific, 17);
    const char* mark = buffer;
    while (mark != written.ptr && *mark != 'e') {
        ++mark;
    }
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), written.ptr, exponent);

    // Whole cents from the digits down to the hundredths; the thousandths decide.
    std::int64_t cents = 0;
    int nextDigit = 0;
    int place = exponent;  // the power of ten of the digit being read
    for (const char* p = buffer; p != mark; ++p) {
        if (*p == '.') {
            continue;
        }
        const int digit = *p - '0';
        if (place >= -2) {
            cents = cents * 10 + digit;
        } else if (place == -3) {
            nextDigit = digit;
            break;
        }
        --place;
    }
    // Places between the last digit read and the hundredths are zeros.
    for (; place >= -2; --place) {
        cents *= 10;
    }
    if (nextDigit >= 5) {
        ++cents;
    }
    const long double rounded = static_cast<long double>(cents) / 100.0L;
    return amount < 0 ? -rounded : rounded;
}
