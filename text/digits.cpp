/*
 * Inserts separators from the right, so positions still to come stay valid.
 */
#include "text/digits.h"

QString GroupDigits(const QString& digits, QChar thousands) {
    QString result = digits;
    for (qsizetype at = result.size() - 3; at > 0; at -= 3) {
        result.insert(at, thousands);
    }
    return result;
}
