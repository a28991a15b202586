#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

// A breakdown remainder (raw units of 0.0001) as a number with exactly two decimals: |raw| / 100
// rounded ties to even, grouped by threes, "-" only when negative and not rounded to zero.
QString FormatRemainder(std::int64_t raw, QChar decimalSeparator, QChar thousandsSeparator);
