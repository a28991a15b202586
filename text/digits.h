#pragma once

#include <QChar>
#include <QString>

// digits with thousands between each group of three, counted from the right:
// "1234567" -> "1 234 567".
QString GroupDigits(const QString& digits, QChar thousands);
