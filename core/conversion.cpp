#include "core/conversion.h"

#include "core/math_error.h"

namespace {

void CheckOperand(Extended x) {
    if (!x.IsFinite()) {
        throw TMathError::InvalidOperation();
    }
}

Extended CheckResult(Extended x) {
    if (x.IsInfinite()) {
        throw TMathError::Overflow();
    }
    return x;
}

// 2^63, and the largest extended number below it, 2^63 - 1/2.
constexpr Extended kTwoTo63 = Extended::FromBits(0x403E, 0x8000000000000000);
constexpr Extended kBelowTwoTo63 = Extended::FromBits(0x403D, 0xFFFFFFFFFFFFFFFF);

}  // namespace

Extended SkFromEur(Extended eur, Currency rate) {
    CheckOperand(eur);
    const Extended product = eur * Extended(rate.Raw());
    return CheckResult(CheckResult(product) / 10000);
}

Extended EurFromSk(Extended sk, Currency rate) {
    CheckOperand(sk);
    if (rate.Raw() == 0) {
        throw TMathError::DivisionByZero();
    }
    const Extended quotient = sk / Extended(rate.Raw());
    return CheckResult(quotient * 10000);
}

Currency AmountToCurrency(Extended amount) {
    const Extended product = amount * 10000;
    // In range exactly when the product rounds to a signed 64-bit integer: below 2^63 the
    // largest extended value is 2^63 - 0.5, which rounds to the even 2^63. NaN fails too.
    if (!(product >= -kTwoTo63 && product < kBelowTwoTo63)) {
        throw TMathError::InvalidOperation();
    }
    return Currency::FromRaw(RoundToInt64(product));
}
