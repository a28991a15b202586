#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "text/number_text.h"

class QLocale;

// Where the widgets meet text/: its texts are UTF-16 as QString's, so a text crosses unchanged,
// every position in it included.

// The separators of locale (SeparatorsOf its decimal point and group separator).
TSeparators LocaleSeparators(const QLocale& locale);

// The separators of the user's locale as it is now.
TSeparators CurrentSeparators();

// A text of text/ as a QString, code unit for code unit (QString::fromStdU16String would drop
// a byte-order mark at the start).
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16(const QString& text) {
    return text.toStdU16String();
}
