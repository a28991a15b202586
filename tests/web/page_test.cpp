/*
 * Drives a TWebPage without a browser, calling it the way a page script would and comparing the
 * view it returns. The fixture gives a test its own page with the Sk field focused; events such as
 * Type, Key or Picture change that page, and View() then reports texts, selections, pictures,
 * focus and beep together. Order matters, since typing replaces the selection left by the event
 * before it. Expected amounts follow from 30,126 Sk to 1 EUR. The focused field shows its edit
 * text, the other one its display text with fixed decimals.
 */
#include "web/page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TSeparators kSlovak{u',', u'\u00A0'};
// The side numbers double as indexes into View().Fields; a Focus of -1 stands for neither field.
constexpr int kSk = 0;
constexpr int kEur = 1;

TWebWords SlovakWords() {
    // %1 takes the picture's name and %2 its count, as in "5 000 Sk: 2x".
    return {{u"%1: %2x", u"%1: netreba"},
            {u"žiadne bankovky ani mince", u"zvyšok %1"},
            u"Skopírované: %1",
            u"Invalid floating point operation",
            u"'%1' is not a valid floating point value",
            {u"Delenie nulou", u"Neplatný vstup", u"Pretečenie"}};
}

// The page as it opens: the Sk field has the focus, its "0" selected.
struct TPageTest : testing::Test {
    TWebPage page{kSlovak, SlovakWords()};

    // Focusing selects the opening "0", so a first Type(kSk, u"12345") replaces it; without this
    // the 0 would stay in the text.
    void SetUp() override { page.Focus(kSk, false); }

    // Typing over the field's selection, as the browser reports it.
    void Type(int side, const std::u16string& text) {
        // The selection is read back from the page, so consecutive calls continue where the last
        // one left the caret: "1" and then "2" give "12".
        const TWebFieldView field = page.View().Fields[static_cast<std::size_t>(side)];
        page.Type(side, text, field.SelectionStart, field.SelectionEnd);
    }
    std::u16string Text(int side) {
        return page.View().Fields[static_cast<std::size_t>(side)].Text;
    }
};

TEST_F(TPageTest, TypingConvertsAndBreaksDown) {
    Type(kSk, u"12345");
    const TWebView view = page.View();
    EXPECT_EQ(view.Fields[kSk].Text, u"12\u00A0345");
    EXPECT_EQ(view.Fields[kEur].Text, u"409,78");
    EXPECT_EQ(view.Fields[kSk].Description, u"409,78 EUR");
    EXPECT_EQ(view.Pictures[0].Count, u"2x");
    EXPECT_EQ(view.Pictures[0].Name, u"5\u00A0000 Sk: 2x");
    // Two notes of 5 000 and two of 1 000 leave 345 of 12345, too little for the picture after
    // them.
    EXPECT_TRUE(view.Pictures[2].Greyed);
    EXPECT_EQ(view.Remainder, u"");
    EXPECT_FALSE(view.Beep);
}

TEST_F(TPageTest, RefusedKeyBeepsAndKeepsTheText) {
    Type(kSk, u"1");
    Type(kSk, u"a");
    EXPECT_TRUE(page.View().Beep);
    EXPECT_EQ(Text(kSk), u"1");
    // An accepted key clears the beep, and landing behind the 1 shows that the refused key did not
    // move the caret either.
    Type(kSk, u"2");
    EXPECT_FALSE(page.View().Beep);
    EXPECT_EQ(Text(kSk), u"12");
}

TEST_F(TPageTest, RemainderLineAndTheWholeSetAtZero) {
    Type(kSk, u"30,126");
    TWebView view = page.View();
    // Notes and coins cover 30 Sk; the 0,126 left over is rounded to two decimals.
    EXPECT_EQ(view.Remainder, u"+0,13 Sk");
    EXPECT_EQ(view.Fields[kEur].Text, u"1,00");
    page.Select(kSk, 0, static_cast<int>(Text(kSk).size()));
    Type(kSk, u"0");
    view = page.View();
    // No piece is needed at zero, yet the pictures must not turn grey as unneeded ones do for
    // other amounts.
    for (const TWebPictureView& picture : view.Pictures) {
        EXPECT_FALSE(picture.Greyed);
        EXPECT_EQ(picture.Count, u"");
    }
}

TEST_F(TPageTest, ShiftClickTakesTheClickBackExactly) {
    page.Picture(kSk, 0, false);   // 5 000 Sk
    page.Picture(kSk, 1, false);   // 1 000 Sk
    page.Picture(kEur, 6, false);  // 5 EUR
    page.Picture(kEur, 6, true);
    // 5 EUR had added 150,63 Sk. The shift click is a step of its own, so undoing it brings back 6
    // 150,63 and not an earlier amount.
    EXPECT_EQ(Text(kSk), u"6\u00A0000");
    page.Undo();
    EXPECT_EQ(Text(kSk), u"6\u00A0150,63");
    page.Redo();
    EXPECT_EQ(Text(kSk), u"6\u00A0000");
}

TEST_F(TPageTest, UndoGoesBackThroughTheClicks) {
    page.Picture(kSk, 4, false);  // 100 Sk
    page.Picture(kSk, 4, false);
    EXPECT_EQ(Text(kSk), u"200");
    page.Undo();
    EXPECT_EQ(Text(kSk), u"100");
    page.Undo();
    EXPECT_EQ(Text(kSk), u"0");
    page.Redo();
    EXPECT_EQ(Text(kSk), u"100");
}

TEST_F(TPageTest, PasteKeepsTheNumberOrUndoesItselfWithABeep) {
    struct TCase {
        const char* name;
        std::u16string pasted;
        std::u16string text;
        bool beep;
    };
    const std::vector<TCase> cases = {
        {"letters_dropped", u"1e3", u"13", false},
        {"nothing_left_is_0", u"abc", u"0", false},
        {"two_separators_refused", u"1,2,3", u"0", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page per row, so that no text, beep or undo step carries over; 0 to 1 is the
        // selected "0" that the paste replaces.
        TWebPage fresh{kSlovak, SlovakWords()};
        fresh.Focus(kSk, false);
        fresh.Paste(kSk, c.pasted, 0, 1);
        EXPECT_EQ(fresh.View().Fields[kSk].Text, c.text);
        EXPECT_EQ(fresh.View().Beep, c.beep);
    }
}

TEST_F(TPageTest, LeavingAFieldWithoutAnAmountKeepsTheFocus) {
    // "+0", then the 0 deleted: deleting is not checked.
    page.Type(kSk, u"+", 0, 0);
    // The caret stands between "+" and "0", so deleting forward leaves a lone "+", which is no
    // number.
    page.Delete(kSk, 1, 1, 1);
    ASSERT_EQ(Text(kSk), u"+");
    page.Focus(kEur, false);
    const TWebView view = page.View();
    EXPECT_EQ(view.Focus, kSk);
    EXPECT_EQ(view.Error, u"'+' is not a valid floating point value.");
}

TEST_F(TPageTest, CopyButtonCopiesTheDisplayTextAndLeavesTheFields) {
    Type(kSk, u"100");
    page.CopyButton(kEur);
    TWebView view = page.View();
    EXPECT_EQ(view.Copied, u"3,32");
    EXPECT_EQ(view.CopiedName, u"Skopírované: 3,32 EUR");
    EXPECT_EQ(view.Focus, -1);
    page.SetDecimals(4);
    page.CopyButton(kSk);
    EXPECT_EQ(page.View().Copied, u"100,0000");
}

TEST_F(TPageTest, DecimalsShowBothFields) {
    Type(kSk, u"30,126");
    page.SetDecimals(4);
    // Without leaving the field, Sk would be read as edit text; the fixed four decimals belong to
    // the display text.
    page.Blur(kSk);
    EXPECT_EQ(Text(kSk), u"30,1260");
    EXPECT_EQ(Text(kEur), u"1,0000");
}

TEST_F(TPageTest, CalculatorResultGoesIntoTheField) {
    Type(kSk, u"6");
    EXPECT_TRUE(page.Key(kSk, u"ArrowDown", false, false, true, 1, 1));
    EXPECT_TRUE(page.View().CalculatorOpen);
    Type(kSk, u"*2");
    EXPECT_TRUE(page.Key(kSk, u"Enter", false, false, false, 0, 0));
    EXPECT_EQ(page.View().CalculatorDisplay, u"12");
    // The same key that opened the calculator closes it and hands over its result: 6*2 gives 12
    // Sk, or 0,40 EUR.
    EXPECT_TRUE(page.Key(kSk, u"ArrowDown", false, false, true, 0, 0));
    const TWebView view = page.View();
    EXPECT_FALSE(view.CalculatorOpen);
    EXPECT_EQ(view.Fields[kSk].Text, u"12");
    EXPECT_EQ(view.Fields[kEur].Text, u"0,40");
}

// A pop-up calculator opened and cancelled changes no amount: the click before it is still
// the one to undo.
TEST_F(TPageTest, UndoOutlivesACancelledCalculator) {
    page.Focus(kEur, false);
    Type(kEur, u"5000,50");
    page.Picture(kSk, 11, false);  // 0,50 Sk
    EXPECT_TRUE(page.Key(kEur, u"ArrowDown", false, false, true, 0, 0));
    EXPECT_TRUE(page.Key(kEur, u"Escape", false, false, false, 0, 0));
    page.Undo();
    page.Blur(kEur);
    // 5000,50 EUR is 150 645,063 Sk. Had the undo missed the 0,50 Sk click, this would read 150
    // 645,56.
    EXPECT_EQ(Text(kSk), u"150\u00A0645,06");
    EXPECT_EQ(Text(kEur), u"5\u00A0000,50");
}

// A click selects the focused field's whole text, not the other field's and not while the
// calculator is open.
TEST_F(TPageTest, ClickSelectsTheFocusedFieldOnly) {
    Type(kSk, u"12");
    // Collapses the selection to a caret first, so that the 0 to 2 found later can only come from
    // the click.
    page.Select(kSk, 1, 1);
    EXPECT_TRUE(page.ClickSelectsAll(kSk));
    EXPECT_FALSE(page.ClickSelectsAll(kEur));
    page.Click(kSk);
    TWebFieldView field = page.View().Fields[kSk];
    EXPECT_EQ(std::pair(field.SelectionStart, field.SelectionEnd), std::pair(0, 2));
    EXPECT_TRUE(page.Key(kSk, u"ArrowDown", false, false, true, 0, 2));
    EXPECT_FALSE(page.ClickSelectsAll(kSk));
}

TEST_F(TPageTest, TabMovesBetweenTheFieldsOnly) {
    EXPECT_TRUE(page.Key(kSk, u"Tab", false, false, false, 0, 1));
    EXPECT_EQ(page.View().Focus, kEur);
    Type(kEur, u"1000");
    EXPECT_EQ(Text(kSk), u"30\u00A0126,00");
    EXPECT_EQ(page.View().Pictures[0].Count, u"6x");
}

TEST_F(TPageTest, NewSeparatorsKeepWhatWasTyped) {
    Type(kSk, u"1234,5");
    page.SetSeparators({u'.', u','});
    const TWebView view = page.View();
    // The focused field is regrouped but keeps its single typed decimal, while the EUR field and
    // the picture names take the new separators too.
    EXPECT_EQ(view.Fields[kSk].Text, u"1,234.5");
    EXPECT_EQ(view.Fields[kEur].Text, u"40.98");
    EXPECT_EQ(view.Pictures[1].Name, u"1,000 Sk: 1x");
}

}  // namespace
