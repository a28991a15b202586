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
    // In range exactly when the product rounds to a signed 64-bit integer: below 2^63 the
    // largest extended value is 2^63 - 0.5, which rounds to the even 2^63. NaN fails too.
    if (!(product >= -0x1p63L && product < 0x1p63L - 0.5L)) {
        throw TMathError::InvalidOperation();
    }
    // One fistp in the FPU's rounding mode, which start-up keeps at nearest-even.
    return Currency::fromRaw(std::llrint(product));
}
