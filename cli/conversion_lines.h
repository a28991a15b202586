#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string_view>

#include "text/composition.h"

// The lines that show one amount converted in a terminal, from what the window would show
// for it (Compose). Plain functions on plain values: no window, no application object.

// A text that text/ wrote (numbers, units, faces; none begins with a byte-order mark, which
// QString::fromStdU16String would drop) as the command line writes it.
QString Shown(std::u16string_view text);

// The separators of locale, as SeparatorsOf reads its decimal point and group separator.
TSeparators SeparatorsOfLocale(const QLocale& locale);

// "12 345,00 Sk = 409,78 EUR", the given side first. With breakdown, indented lines follow:
// the Sk pieces, the part of them in coins, which the bank no longer exchanges (when not
// zero), the Sk remainder line when not zero, the EUR pieces, each piece as its count
// and face ("2x 5 000 Sk"). A negative amount lists the pieces of its magnitude, marked as
// still owed, and its remainder with one sign.
QStringList ConversionLines(const TConversion& conversion, TSide from, bool breakdown,
                            TSeparators separators, const TFaces& faces);

// Only the converted amount, "409,78": decimals decimals and no grouping, so that a spreadsheet
// of the same locale reads it as a number.
QString PlainLine(const TConversion& conversion, TSide from, int decimals, TSeparators separators);
