#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "text/number_text.h"

// Qt's Slovak data: decimal comma, digits grouped with a no-break space.
inline constexpr QChar kNoBreakSpace{0x00A0};
inline constexpr TSeparators kSlovakSeparators{u',', u'\u00A0'};

// Expected texts are written with plain spaces; the program groups with no-break spaces.
inline QString Plain(QString text) {
    return text.replace(kNoBreakSpace, QLatin1Char(' '));
}

inline QStringList Plain(QStringList lines) {
    for (QString& line : lines) {
        line = Plain(line);
    }
    return lines;
}
