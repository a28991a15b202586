#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "ui/qt_text.h"

namespace {

TEST(LocaleSeparators, AsQtsLocaleDataWritesThem) {
    const TSeparators slovak = LocaleSeparators(QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(slovak.Decimal, u',');
    EXPECT_EQ(slovak.Thousands, u'\u00A0');
    const TSeparators english = LocaleSeparators(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(english.Decimal, u'.');
    EXPECT_EQ(english.Thousands, u',');
}

// A pasted text keeps every character, a byte-order mark at its start included, and every
// position in it, both ways.
TEST(QtText, CrossesUnitForUnit) {
    const std::u16string text = u"\uFEFF1\u00A0234,5\U0001F600";
    const QString crossed = ToQString(text);
    ASSERT_EQ(crossed.size(), static_cast<qsizetype>(text.size()));
    EXPECT_EQ(crossed[0], QChar(0xFEFF));
    EXPECT_EQ(ToU16(crossed), text);
    EXPECT_TRUE(ToQString(u"").isEmpty());
}

}  // namespace
