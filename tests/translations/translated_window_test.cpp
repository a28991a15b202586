#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <memory>

#include "app/theme.h"
#include "core/math_error.h"
#include "tests/support/window_fixture.h"
#include "translations/translations.h"
#include "ui/calculator_popup.h"
#include "ui/copy_note.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"
#include "varnel_version.h"

namespace {

// What the window says in one language. The faces in it are numbers and follow the locale
// (Slovak here), whatever the language.
struct TLanguageCase {
    const char* Language;
    const char* Rate;            // the caption's second half
    const char* Decimals;        // the radio group's caption
    const char* CopyHint;        // the copy buttons' tooltip
    const char* Payroll;         // the first product's description in the footer
    const char* TwoBigNotes;     // for 10 000 Sk (331,94 EUR): the 5 000 Sk picture's name,
    const char* TwoCoins;        // the 0.20 EUR picture's name
    const char* NotNeeded;       // and the 500 EUR picture's name
    const char* TooLarge;        // error box for an amount beyond the breakdown's range
    const char* NotANumber;      // error box on leaving a field holding "+"
    const char* Overflow;        // error box for the core's overflow
    const char* DividedByZero;   // the pop-up calculator's display after 1/0
    const char* ClearHint;       // the pop-up calculator's C button
    const char* QtCopy;          // Qt's own text: the field's context menu item Copy
    const char* SkField;         // the Sk field's accessible name
    const char* NoPieces;        // a breakdown in words for 0
    const char* SkPieces;        // the Sk breakdown in words for 10 000 Sk
    const char* Copied;          // the note after a copy
    const char* DecimalsKey;     // the key that moves to the decimals
    const char* ClickHint;       // a picture's tooltip's second line
    const char* FieldHint;       // an amount field's tooltip
    const char* CalculatorItem;  // the field's context menu item that opens the calculator
    const char* CoinsNote;       // a Sk coin's description after the click hint: its first line
};

void PrintTo(const TLanguageCase& row, std::ostream* os) {
    *os << row.Language;
}

const TLanguageCase kLanguages[] = {
    {"sk",
     "Konverzný kurz = 30,1260 Sk/EUR",
     " Počet desatinných miest ",
     "Kopíruj (Ctrl+C)",
     "- mzdy a odvody pre malé firmy",
     "5\u00A0000 Sk: 2x",
     "0,20 EUR: 2x",
     "500 EUR: netreba",
     "Invalid floating point operation.",
     "'+' is not a valid floating point value.",
     "Floating point overflow.",
     "Delenie nulou",
     "Vymazať (C)",
     "&Kopírovať",
     "Suma v Sk",
     "žiadne bankovky ani mince",
     "2x 5\u00A0000 Sk",
     "Skopírované",
     "Alt+P",
     "Kliknutím pridáte jeden kus, Shift+kliknutím jeden uberiete",
     "Alt+šípka nadol otvorí kalkulačku",
     "Kalkulačka\tAlt+šípka nadol",
     "Mince Sk vymieňala Národná banka Slovenska len do 2. januára 2014."},
    {"en",
     "Conversion rate = 30.1260 Sk/EUR",
     " Decimal places ",
     "Copy (Ctrl+C)",
     "- payroll and contributions for small businesses",
     "5\u00A0000 Sk: 2x",
     "0,20 EUR: 2x",
     "500 EUR: not needed",
     "The amount is out of range.",
     "'+' is not an amount.",
     "The amount is out of range.",
     "Division by zero",
     "Clear (C)",
     "&Copy",
     "Amount in Sk",
     "no banknotes or coins",
     "2x 5\u00A0000 Sk",
     "Copied",
     "Alt+D",
     "Click to add one; Shift+click to take one away",
     "Alt+Down opens the calculator",
     "Calculator\tAlt+Down",
     "Národná banka Slovenska exchanged Sk coins only until 2 January 2014."},
    {"cs",
     "Konverzní kurz = 30,1260 Sk/EUR",
     " Počet desetinných míst ",
     "Kopírovat (Ctrl+C)",
     "- mzdy a odvody pro malé firmy",
     "5\u00A0000 Sk: 2x",
     "0,20 EUR: 2x",
     "500 EUR: není potřeba",
     "Částka je mimo povolený rozsah.",
     "„+“ není platná částka.",
     "Částka je mimo povolený rozsah.",
     "Dělení nulou",
     "Vymazat (C)",
     "&Kopírovat",
     "Částka v Sk",
     "žádné bankovky ani mince",
     "2x 5\u00A0000 Sk",
     "Zkopírováno",
     "Alt+P",
     "Kliknutím přidáte jeden kus, Shift+kliknutím jeden uberete",
     "Alt+šipka dolů otevře kalkulačku",
     "Kalkulačka\tAlt+šipka dolů",
     "Mince Sk vyměňovala Národná banka Slovenska jen do 2. ledna 2014."},
    {"hu",
     "Átváltási árfolyam = 30,1260 Sk/EUR",
     " Tizedesjegyek száma ",
     "Másolás (Ctrl+C)",
     "- bérszámfejtés és járulékok kisvállalkozásoknak",
     "5\u00A0000 Sk: 2x",
     "0,20 EUR: 2x",
     "500 EUR: nem szükséges",
     "Az összeg kívül esik a megengedett tartományon.",
     "„+” nem érvényes összeg.",
     "Az összeg kívül esik a megengedett tartományon.",
     "Osztás nullával",
     "Törlés (C)",
     "&Másolás",
     "Összeg (Sk)",
     "se bankjegy, se érme",
     "2x 5\u00A0000 Sk",
     "Másolva",
     "Alt+T",
     "Kattintás: egy darab hozzáadása; Shift+kattintás: egy darab elvétele",
     "Alt+Le nyíl: a számológép megnyitása",
     "Számológép\tAlt+Le nyíl",
     "A Národná banka Slovenska a Sk-érméket csak 2014. január 2-ig váltotta be."},
};

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The real window built with one language's catalogues installed, in the program's own font.
class TranslatedWindowTest : public WindowTest,
                             public ::testing::WithParamInterface<TLanguageCase> {
protected:
    void SetUp() override {
        ApplyTheme(*qApp);
        m_translations = std::make_unique<TTranslations>(Text(GetParam().Language));
        WindowTest::SetUp();
    }

    void TearDown() override {
        WindowTest::TearDown();
        m_translations.reset();
    }

    QLabel* Label(const char* name) const {
        return window->findChild<QLabel*>(QLatin1String(name));
    }

    // Opens the Sk field's calculator and divides by zero.
    TCalculatorPopup* CalculatorShowingAnError() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        Type(QStringLiteral("1/0="));
        return window->ESk->Calculator();
    }

private:
    std::unique_ptr<TTranslations> m_translations;
};

TEST_P(TranslatedWindowTest, KeyTextsOfTheWindow) {
    const TLanguageCase& row = GetParam();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Varnel " VARNEL_VERSION " (freeware)") +
                                         QString(29, QLatin1Char(' ')) + Text(row.Rate) +
                                         QLatin1Char(' '));
    EXPECT_EQ(window->RG->Caption(), Text(row.Decimals));
    EXPECT_EQ(window->BSk->toolTip(), Text(row.CopyHint));
    EXPECT_EQ(window->BEur->toolTip(), Text(row.CopyHint));
    EXPECT_EQ(Label("Label7")->text(), Text(row.Payroll));
    // Names and symbols stay as they are in every language.
    EXPECT_EQ(Label("Label4")->text(), QStringLiteral("Mzdár"));
    EXPECT_EQ(Label("Label1")->text(), QStringLiteral("Sk"));
    EXPECT_EQ(Label("Label2")->text(), QStringLiteral("EUR"));
    EXPECT_EQ(window->ESk->accessibleName(), Text(row.SkField));
    EXPECT_EQ(window->BreakdownSummary(TSide::Sk), Text(row.NoPieces));
    EXPECT_EQ(window->RG->Shortcut(), QKeySequence(Text(row.DecimalsKey)));
    EXPECT_EQ(window->ESk->toolTip(), Text(row.FieldHint));

    Type(QStringLiteral("10000"));
    EXPECT_EQ(window->BreakdownSummary(TSide::Sk), Text(row.SkPieces));
    EXPECT_EQ(window->SkPictures[0]->accessibleName(), Text(row.TwoBigNotes));
    EXPECT_EQ(window->SkPictures[0]->toolTip(),
              Text(row.TwoBigNotes) + QLatin1Char('\n') + Text(row.ClickHint));
    // A Sk coin also says that the bank no longer exchanges it, read out and in its tooltip;
    // a banknote and a EUR coin do not.
    const QStringList coin = window->SkPictures[7]->accessibleDescription().split(u'\n');
    ASSERT_EQ(coin.size(), 4);
    EXPECT_EQ(coin[0], Text(row.ClickHint));
    EXPECT_EQ(coin[1], Text(row.CoinsNote));
    // The six places, in the language's own names.
    EXPECT_EQ(coin[3].count(u','), 4) << coin[3].toStdString();
    EXPECT_TRUE(window->SkPictures[7]->toolTip().endsWith(coin.join(u'\n')));
    EXPECT_EQ(window->SkPictures[0]->accessibleDescription(), Text(row.ClickHint));
    EXPECT_EQ(window->EurPictures[10]->accessibleDescription(), Text(row.ClickHint));
    EXPECT_EQ(window->EurPictures[10]->accessibleName(), Text(row.TwoCoins));
    EXPECT_EQ(window->EurPictures[0]->accessibleName(), Text(row.NotNeeded));

    QTest::mouseClick(window->BSk, Qt::LeftButton);
    EXPECT_EQ(window->CopyNote->text(), Text(row.Copied));
}

TEST_P(TranslatedWindowTest, ErrorBoxTexts) {
    const TLanguageCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(LeavePlusAlone(window->ESk));
    QTest::mouseClick(window->BSk, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(reports, QStringList{Text(row.NotANumber)});

    reports.clear();
    Retype(QStringLiteral("1"));
    PasteOver(QStringLiteral("9999999999999999"));
    EXPECT_EQ(reports, QStringList{Text(row.TooLarge)});

    EXPECT_EQ(ErrorMessage(TMathError::Overflow()), Text(row.Overflow));
}

TEST_P(TranslatedWindowTest, PopUpCalculatorTexts) {
    const TLanguageCase& row = GetParam();
    TCalculatorPopup* popup = CalculatorShowingAnError();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->DisplayText(), Text(row.DividedByZero));
    QPushButton* clear = nullptr;
    for (QPushButton* button : popup->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("C")) {
            clear = button;
        }
    }
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->toolTip(), Text(row.ClearHint));
    EXPECT_EQ(clear->accessibleName(), Text(row.ClearHint));
}

TEST_P(TranslatedWindowTest, QtsOwnTextsInTheSameLanguage) {
    const TLanguageCase& row = GetParam();
    const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                              QStringLiteral("/qtbase_") + Text(row.Language) +
                              QStringLiteral(".qm");
    if (!QFileInfo::exists(catalogue)) {
        // The test command installs them and requires every test to run.
        if (qEnvironmentVariable("VARNEL_REQUIRE_ALL_TESTS") == u"1") {
            FAIL() << "Qt's translations are not installed (qt6-translations-l10n)";
        }
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    }
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                window->ESk->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window->ESk, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text().section(QLatin1Char('\t'), 0, 0), Text(row.QtCopy));
    // Our item beside Qt's, its key named in the same language.
    const QAction* calculator = menu->findChild<QAction*>(QStringLiteral("calculator"));
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->text(), Text(row.CalculatorItem));
    menu->close();
}

// Texts stand in places of fixed size; a longer translation must still fit.
TEST_P(TranslatedWindowTest, NothingClipped) {
    ASSERT_EQ(window->font().family(), QStringLiteral("Tahoma"));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
        const QRect within = label->parentWidget()->rect();
        EXPECT_TRUE(within.contains(label->geometry()));
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->contentsRect().width()),
                      label->contentsRect().height());
        } else {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width());
        }
    }

    // The group's caption stands in a gap of its frame's top line, 3 pixels in from each side.
    const TRadioGroup* group = window->RG;
    EXPECT_LE(group->fontMetrics().horizontalAdvance(group->Caption()), group->width() - 6);

    // The calculator's display texts show in the field itself, between its text margins (2
    // pixels a side and 2 for the caret), and on the pop-up's display beside the operator sign
    // in the smallest size the pop-up falls back to.
    TCalculatorPopup* popup = CalculatorShowingAnError();
    ASSERT_NE(popup, nullptr);
    const QStringList errors = {
        QCoreApplication::translate("TCalculator", "Delenie nulou"),
        QCoreApplication::translate("TCalculator", "Neplatný vstup"),
        QCoreApplication::translate("TCalculator", "Pretečenie"),
    };
    TAmountEdit* field = window->ESk;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const int fieldRoom =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 6;
    QFont smallest = popup->font();
    smallest.setBold(true);
    smallest.setPixelSize(9);
    const int popupRoom = TCalculatorPopup::kWidth - 2 * 4 - 2 * 4 -
                          popup->fontMetrics().horizontalAdvance(QChar(0x00D7)) - 2;
    for (const QString& error : errors) {
        SCOPED_TRACE(error.toStdString());
        EXPECT_LE(field->fontMetrics().horizontalAdvance(error), fieldRoom);
        EXPECT_LE(QFontMetrics(smallest).horizontalAdvance(error), popupRoom);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& language) { return std::string(language.param.Language); });

// The pictures' words are translated once, not on every key, so a language that arrives while the
// window is open has to rewrite them.
TEST_F(WindowTest, PicturesSpeakALanguageInstalledLater) {
    Type(QStringLiteral("10000"));
    ASSERT_EQ(window->EurPictures[0]->accessibleName(), QStringLiteral("500 EUR: netreba"));
    {
        const TTranslations english(QStringLiteral("en"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(window->EurPictures[0]->accessibleName(), QStringLiteral("500 EUR: not needed"));
        EXPECT_TRUE(window->EurPictures[0]->toolTip().endsWith(
            QStringLiteral("Click to add one; Shift+click to take one away")));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(window->EurPictures[0]->accessibleName(), QStringLiteral("500 EUR: netreba"));
}

}  // namespace
