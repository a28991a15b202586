#pragma once

#include <cstdint>
#include <string>

#include "text/number_text.h"

// A breakdown remainder (raw units of 0.0001) as a number with exactly two decimals: |raw| / 100
// rounded ties to even, grouped by threes, "-" only when negative and not rounded to zero.
std::u16string FormatRemainder(std::int64_t raw, char16_t decimalSeparator,
                               char16_t thousandsSeparator);

enum class TRemainderSign {
    Plus,  // always "+" before the number, a negative one as "+-0,30 Sk" (the window's line)
    One,   // "+0,37 Sk" or "-0,37 Sk"
};

// The Sk remainder below the smallest coin (raw units of 0.0001) as its line: "+0,37 Sk";
// empty when there is none.
std::u16string RemainderText(std::int64_t raw, TSeparators separators,
                             TRemainderSign sign = TRemainderSign::Plus);
