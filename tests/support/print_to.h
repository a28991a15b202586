#pragma once

#include <QString>
#include <ostream>

// Readable failure output for texts. Inline and in one place: every test executable that
// prints a QString sees this one definition.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
