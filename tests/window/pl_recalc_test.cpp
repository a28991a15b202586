#include <cstdint>

#include "core/denominations.h"
#include "tests/support/extended_text.h"
#include "tests/support/window_fixture.h"

namespace {

using RecalcTest = WindowTest;

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) {
        list << QLatin1String(name);
    }
    return list;
}

// The overlays expected visible: all but those of the denominations shown in colour.
template <std::size_t N>
QStringList AllExcept(const std::array<TImage*, N>& overlays, const QStringList& colour) {
    QStringList names;
    for (TImage* o : overlays) {
        if (!colour.contains(o->objectName())) {
            names << o->objectName();
        }
    }
    return names;
}

TEST_F(RecalcTest, TypedAmountsConvertAndBreakDown) {
    const struct {
        const char* name;
        bool intoEur;
        const char* typed;
        const char* otherDisplay;  // the other field's display text
        QStringList skColour;      // Sk denominations not covered
        QStringList eurColour;     // EUR denominations not covered
        QStringList labels;
        const char* remainder;
    } rows[] = {
        // 3,32 EUR: the coins make up the rounded amount, not 3,31 below it.
        {"100_sk",
         false,
         "100",
         "3,32",
         Names({"k100"}),
         Names({"u2", "u1", "u02", "u01", "u002"}),
         {},
         ""},
        {"rate_sk", false, "30,126", "1,00", Names({"k20", "k10"}), Names({"u1"}), {}, "+0,13 Sk"},
        {"12345_sk", false, "12345", "409,78",
         Names({"k5000", "k1000", "k200", "k100", "k20", "k5"}),
         Names({"u200", "u5", "u2", "u05", "u02", "u005", "u002", "u001"}),
         Names({"l1=2x", "l2=2x", "l7=2x", "le2=2x", "le8=2x"}), ""},
        {"1000_eur", true, "1000", "30 126,00", Names({"k5000", "k100", "k20", "k5", "k1"}),
         Names({"u500"}), Names({"l1=6x", "le1=2x"}), ""},
        // Negative amounts: the pictures they need in colour, and no count label at all, since
        // a label shows only a count above 1.
        {"minus_12345_sk",
         false,
         "-12345",
         "-409,78",
         Names({"k5000", "k1000", "k200", "k100", "k20", "k5"}),
         Names({"u200", "u5", "u2", "u05", "u02", "u005", "u002", "u001"}),
         {},
         ""},
        {"minus_300_sk",
         false,
         "-300",
         "-9,96",
         Names({"k200", "k100"}),
         Names({"u5", "u2", "u05", "u02", "u005", "u001"}),
         {},
         ""},
        {"minus_10000_sk",
         false,
         "-10000",
         "-331,94",
         Names({"k5000"}),
         Names({"u200", "u100", "u20", "u10", "u1", "u05", "u02", "u002"}),
         {},
         ""},
        {"minus_0.30_sk", false, "-0,30", "-0,01", {}, Names({"u001"}), {}, "+-0,30 Sk"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TAmountEdit* source = row.intoEur ? window->EEur : window->ESk;
        TAmountEdit* other = row.intoEur ? window->ESk : window->EEur;
        ClickInto(source);
        Retype(QString::fromUtf8(row.typed));
        EXPECT_EQ(Plain(other->DisplayText()), QString::fromUtf8(row.otherDisplay));
        EXPECT_EQ(VisibleOverlays(true), AllExcept(window->SkOverlays, row.skColour));
        EXPECT_EQ(VisibleOverlays(false), AllExcept(window->EurOverlays, row.eurColour));
        EXPECT_EQ(VisibleLabels(), row.labels);
        EXPECT_EQ(Plain(window->l0->text()), QString::fromUtf8(row.remainder));
        EXPECT_TRUE(reports.isEmpty());
    }
}

TEST_F(RecalcTest, EurEnteredFillsSkField) {
    ClickInto(window->EEur);
    Type(QStringLiteral("1000"));
    EXPECT_EQ(window->ESk->Value(), 30126);
    EXPECT_EQ(Plain(window->ESk->DisplayText()), QStringLiteral("30 126,00"));
}

TEST_F(RecalcTest, ZeroReturnsToAllColour) {
    Type(QStringLiteral("12345"));
    ASSERT_FALSE(VisibleOverlays(true).isEmpty());
    Retype(QStringLiteral("0"));
    EXPECT_EQ(window->ESk->text(), QStringLiteral("0"));
    EXPECT_TRUE(VisibleOverlays(true).isEmpty());
    EXPECT_TRUE(VisibleOverlays(false).isEmpty());
    EXPECT_TRUE(VisibleLabels().isEmpty());
    EXPECT_EQ(window->l0->text(), QString());
}

// Showing every overlay of a count of 0 and hiding them all again made each a place to repaint
// up to four times on the key that cleared the field.
TEST_F(RecalcTest, ClearingTheFieldHidesEachOverlayOnceAndShowsNone) {
    Type(QStringLiteral("5"));
    struct TToggles : QObject {
        int Shown = 0;
        int Hidden = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            Shown += event->type() == QEvent::Show;
            Hidden += event->type() == QEvent::Hide;
            return false;
        }
    } toggles;
    int covered = 0;
    auto watch = [&](const auto& overlays) {
        for (TImage* overlay : overlays) {
            covered += overlay->isVisible();
            overlay->installEventFilter(&toggles);
        }
    };
    watch(window->SkOverlays);
    watch(window->EurOverlays);
    ASSERT_GT(covered, 20);
    Key(Qt::Key_Backspace);
    EXPECT_TRUE(VisibleOverlays(true).isEmpty());
    EXPECT_TRUE(VisibleOverlays(false).isEmpty());
    EXPECT_EQ(toggles.Shown, 0);
    EXPECT_EQ(toggles.Hidden, covered);
}

TEST_F(RecalcTest, OtherFieldChangeRunsTheHandlerNested) {
    int runs = 0;
    auto counted = [this, &runs](TAmountEdit* sender) {
        ++runs;
        window->Prepocet(sender);
    };
    window->ESk->OnChange = counted;
    window->EEur->OnChange = counted;
    Type(QStringLiteral("5"));
    // Sk changed, then EUR changed by the write; the nested run writes the same text again.
    EXPECT_EQ(runs, 2);
    runs = 0;
    Type(QStringLiteral("0"));
    EXPECT_EQ(runs, 2);
}

TEST_F(RecalcTest, AmountTooLargeIsReportedOnceAndTheWindowRunsOn) {
    PasteOver(QStringLiteral("9999999999999999"));
    EXPECT_EQ(reports, QStringList{QStringLiteral("Invalid floating point operation.")});
    // The amounts shown are still what a screen reader hears: only the breakdown stopped.
    // Regression: the descriptions kept the amounts from before.
    EXPECT_EQ(window->ESk->accessibleDescription(), window->EEur->DisplayText() + " EUR");
    EXPECT_EQ(window->EEur->accessibleDescription(), window->ESk->DisplayText() + " Sk");
    reports.clear();
    Retype(QStringLiteral("100"));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(window->EEur->DisplayText(), QStringLiteral("3,32"));
    EXPECT_EQ(VisibleOverlays(true), AllExcept(window->SkOverlays, Names({"k100"})));
}

// With 0 in the Sk field every picture is in colour, neither needed nor unneeded: each says only
// its denomination. Regression: they all said "not needed" then.
TEST_F(RecalcTest, PicturesDescribeTheBreakdown) {
    EXPECT_EQ(Plain(window->SkPictures[0]->accessibleName()), QStringLiteral("5 000 Sk"));
    EXPECT_EQ(window->EurPictures[14]->accessibleName(), QStringLiteral("0,01 EUR"));

    Type(QStringLiteral("12345"));
    EXPECT_EQ(Plain(window->SkPictures[0]->accessibleName()), QStringLiteral("5 000 Sk: 2x"));
    EXPECT_EQ(window->SkPictures[2]->accessibleName(), QStringLiteral("500 Sk: netreba"));
    EXPECT_TRUE(window->EurPictures[7]->toolTip().startsWith(QStringLiteral("2 EUR: 2x\n")));
    EXPECT_EQ(window->EurPictures[14]->accessibleName(), QStringLiteral("0,01 EUR: 1x"));

    Retype(QStringLiteral("0"));
    EXPECT_EQ(window->SkPictures[2]->accessibleName(), QStringLiteral("500 Sk"));
    EXPECT_TRUE(window->EurPictures[7]->toolTip().startsWith(QStringLiteral("2 EUR\n")));
}

// Regression: the EUR coins dropped what lay below a cent, so about every other amount showed
// coins a cent short of the EUR amount on screen (100 Sk: 3,32 EUR shown, 3,31 in coins).
TEST_F(RecalcTest, EurCoinsAddUpToTheAmountShown) {
    const struct {
        const char* name;
        const char* typed;
        const char* shown;
    } rows[] = {
        {"100_sk", "100", "3,32"},
        {"12345_sk", "12345", "409,78"},
        {"rounds_down_below_half_a_cent", "1000", "33,19"},
        {"half_a_cent_goes_up", "0,15063", "0,01"},
        {"just_below_half_a_cent_goes_down", "0,15062", "0,00"},
        {"negative_half_goes_away_from_zero", "-0,15063", "-0,01"},
        {"negative", "-100", "-3,32"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Retype(QString::fromUtf8(row.typed));
        ASSERT_EQ(window->EEur->DisplayText(), QString::fromUtf8(row.shown));
        std::int64_t coins = 0;  // raw, in units of 0.0001 EUR
        for (const TDenomination& d : EurDenominations) {
            coins += std::int64_t{d.Count} * d.Value.Raw();
        }
        const QString digits = QString::fromUtf8(row.shown).remove(QLatin1Char(','));
        EXPECT_EQ(coins, digits.toLongLong() * 100);
        EXPECT_TRUE(reports.isEmpty());
    }
}

}  // namespace

namespace {

// Regression: a paste kept more decimals than the field, entering the field wrote them back
// rounded to eight and leaving read that, so 0,004999999999 EUR showed 0,00 and after one
// visit 0,01, with other coins, though nobody had edited anything.
TEST_F(RecalcTest, PastedAmountStaysWhatItShowsWhenTheFocusComesAndGoes) {
    const struct {
        const char* name;
        bool eur;
        const char* pasted;
        const char* shown;
    } rows[] = {
        {"eur_just_below_half_a_cent", true, "0,004999999999", "0,00"},
        {"sk_just_below_half_a_heller", false, "0,0049999999999", "0,00"},
        {"sk_thousands_with_twelve_decimals", false, "1234,56499999999", "1 234,56"},
    };
    const auto shown = [this] {
        QStringList texts{window->ESk->DisplayText(), window->EEur->DisplayText(),
                          window->l0->text(), window->ESk->accessibleDescription(),
                          window->EEur->accessibleDescription()};
        texts << VisibleOverlays(true) << VisibleOverlays(false) << VisibleLabels();
        for (TImage* picture : window->EurPictures) {
            texts << picture->accessibleName();
        }
        return texts;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PasteInto(row.eur, QString::fromUtf8(row.pasted));
        Key(Qt::Key_Tab);
        TAmountEdit* field = row.eur ? window->EEur : window->ESk;
        EXPECT_EQ(Plain(field->DisplayText()), QString::fromUtf8(row.shown));
        const QStringList before = shown();
        for (int visit = 0; visit < 2; ++visit) {
            Key(Qt::Key_Tab);
            Key(Qt::Key_Tab);
            EXPECT_EQ(shown(), before);
        }
        EXPECT_EQ(beeps, 0);
        EXPECT_EQ(reports, QStringList());
    }
}

TEST_F(RecalcTest, RemainderFollowsALocaleChange) {
    Type(QStringLiteral("30,126"));
    ASSERT_EQ(window->l0->text(), QStringLiteral("+0,13 Sk"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window.get(), &change);
    EXPECT_EQ(window->ESk->text(), QStringLiteral("30.126"));
    EXPECT_EQ(window->l0->text(), QStringLiteral("+0.13 Sk"));
}

}  // namespace
