#pragma once

#include "core/currency.h"
#include "core/extended.h"

// The fixed koruna-euro rate: 30.1260 Sk per EUR.
inline constexpr Currency kSkPerEur = Currency::FromRaw(301260);

// sk = (eur x raw rate) / 10 000, each step rounded to extended.
// Throws TMathError: invalid operation for a NaN or infinite operand, overflow for an
// infinite result.
Extended SkFromEur(Extended eur, Currency rate);

// eur = (sk / raw rate) x 10 000, each step rounded to extended. Same errors as SkFromEur,
// and division by zero for a zero rate.
Extended EurFromSk(Extended sk, Currency rate);

// round(amount x 10 000), ties to even. Throws the invalid-operation TMathError for NaN,
// infinities and products outside the signed 64-bit range.
Currency AmountToCurrency(Extended amount);
