#include "core/conversion.h"

#include <cmath>

#include "core/math_error.h"

namespace {

void CheckOperand(long double x) {
    if (!std::isfinite(x)) {
        throw TMathError::InvalidOperation();
    }
}

long double CheckResult(long double x) {
    if (std::isinf(x)) {
        throw TMathError::Overflow();
    }
    return x;
}

}  // namespace

long double SkFromEur(long double eur, Currency rate) {
    CheckOperand(eur);
    const long double product = eur * static_cast<long double>(rate.raw());
    return CheckResult(CheckResult(product) / 10000.0L);
}

long double EurFromSk(long double sk, Currency rate) {
    CheckOperand(sk);
    if (rate.raw() == 0) {
        throw TMathError::DivisionByZero();
    }
    const long double quotient = sk / static_cast<long double>(rate.raw());
    return CheckResult(quotient * 10000.0L);
}

Currency AmountToCurrency(long double amount) {
    const long double product = amount * 10000.0L;
    if (!std::isfinite(product)) {
        throw TMathError::InvalidOperation();
    }
    // Round first, then range-check: a value just below 2^63 can round up out of range.
    // rint is a single frndint in the FPU's mode, which start-up keeps at nearest-even.
    const long double rounded = std::rint(product);
    if (rounded < -0x1p63L || rounded >= 0x1p63L) {
        throw TMathError::InvalidOperation();
    }
    return Currency::fromRaw(static_cast<std::int64_t>(rounded));
}
