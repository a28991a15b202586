#pragma once

#include <QChar>
#include <QString>
#include <string>

// digits with thousands between each group of three, counted from the right:
// "1234567" -> "1 234 567".
QString GroupDigits(const QString& digits, QChar thousands);

// A magnitude as count significant decimal digits d0 d1 ... and the power of ten of d0,
// correctly rounded (ties to even): 1234.5 with 3 digits is {"123", 3}. Trailing zeros are
// kept; 0 gives count zeros and exponent 0.
struct TScientificDigits {
    std::string Digits;
    int Exponent = 0;
};
TScientificDigits ScientificDigits(long double magnitude, int count);
