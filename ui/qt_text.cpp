/*
 * Passes a locale's decimal point and group separator to SeparatorsOf as UTF-16.
 */
#include "ui/qt_text.h"

#include <QLocale>

TSeparators LocaleSeparators(const QLocale& locale) {
    return SeparatorsOf(ToU16(locale.decimalPoint()), ToU16(locale.groupSeparator()));
}

TSeparators CurrentSeparators() {
    return LocaleSeparators(QLocale());
}
