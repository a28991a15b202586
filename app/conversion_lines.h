#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "app/amount_text.h"
#include "text/number_text.h"

// One amount converted in a terminal exactly as the window converts it, and the lines that
// show it. Plain functions on plain values: no window, no application object.

// Both amounts as the two fields hold them after the amount was put into the field of side
// from, and both breakdowns as the window shows them.
struct TConversion {
    long double Sk = 0;
    long double Eur = 0;
    std::array<std::int32_t, 12> SkCounts{};
    std::int64_t SkRemainder = 0;  // raw units of 0.0001 Sk
    // The EUR amount rounded to whole cents, as it is paid.
    std::array<std::int32_t, 15> EurCounts{};
};

// Throws TMathError, with the window's message, for an amount outside the breakdown's range.
TConversion Convert(long double amount, TSide from, TSeparators separators);

// "12 345,00 Sk = 409,78 EUR", the given side first, with decimals (2, 3 or 4) decimals. With
// breakdown, indented lines follow: the Sk pieces, the Sk remainder line when not zero, the
// EUR pieces, each piece as its count and face value ("2x 5 000 Sk"). A negative amount lists
// the pieces of its magnitude, marked as still owed.
QStringList ConversionLines(const TConversion& conversion, TSide from, int decimals, bool breakdown,
                            TSeparators separators);

// Only the converted amount, "409,78": decimals decimals and no grouping, so that a spreadsheet
// of the same locale reads it as a number.
QString PlainLine(const TConversion& conversion, TSide from, int decimals, TSeparators separators);
