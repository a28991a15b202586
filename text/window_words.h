#pragma once

// The window's words in its own language, Slovak, marked for the translation tools. The window
// translates them with tr() in the context named here; the page looks them up by context and
// source in the catalogue made from the same translations.

#include "text/translate_mark.h"

// TPl: the window's own words.
inline constexpr char kRateCaption[] = QT_TRANSLATE_NOOP("TPl", "Konverzný kurz = 30,1260 Sk/EUR");
inline constexpr char kCopyHint[] = QT_TRANSLATE_NOOP("TPl", "Kopíruj (Ctrl+C)");
inline constexpr char kDecimalsCaption[] = QT_TRANSLATE_NOOP("TPl", "Počet desatinných miest");
// What a click on a picture does, in its tooltip and accessible description.
inline constexpr char kPictureClickHint[] =
    QT_TRANSLATE_NOOP("TPl", "Kliknutím pridáte jeden kus, Shift+kliknutím jeden uberiete");
// What the bank still exchanges, said with every Sk coin's picture.
inline constexpr char kSkCoinsNote[] =
    QT_TRANSLATE_NOOP("TPl",
                      "Mince Sk vymieňala Národná banka Slovenska len do 2. januára 2014.\n"
                      "Bankovky vymieňa naďalej, bezplatne a bez lehoty, kurzom 30,1260:\n"
                      "v Bratislave, Nových Zámkoch, Banskej Bystrici, Žiline, Košiciach a "
                      "Poprade.");
inline constexpr char kRemainderHint[] =
    QT_TRANSLATE_NOOP("TPl", "Zvyšok menší ako najmenšia minca (0,50 Sk)");
inline constexpr char kSkPiecesName[] = QT_TRANSLATE_NOOP("TPl", "Bankovky a mince v Sk");
inline constexpr char kEurPiecesName[] = QT_TRANSLATE_NOOP("TPl", "Bankovky a mince v EUR");
inline constexpr char kSkFieldName[] = QT_TRANSLATE_NOOP("TPl", "Suma v Sk");
inline constexpr char kEurFieldName[] = QT_TRANSLATE_NOOP("TPl", "Suma v EUR");
inline constexpr char kSkCopyName[] = QT_TRANSLATE_NOOP("TPl", "Kopíruj sumu v Sk");
inline constexpr char kEurCopyName[] = QT_TRANSLATE_NOOP("TPl", "Kopíruj sumu v EUR");
inline constexpr char kLogoName[] = QT_TRANSLATE_NOOP("TPl", "Logo Varnel software");
inline constexpr char kKeyboardName[] = QT_TRANSLATE_NOOP("TPl", "Ruky na klávesnici");
//: Said after a copy; %1 is what went to the clipboard, such as "3,32 EUR"
inline constexpr char kCopiedName[] = QT_TRANSLATE_NOOP("TPl", "Skopírované: %1");
inline constexpr char kCopiedDescription[] =
    QT_TRANSLATE_NOOP("TPl", "Suma je v schránke. Tabulátor vráti kurzor do poľa sumy.");

// Mnemonics: the keys that reach what only the mouse reached. Each language picks letters of its
// own words; the four must differ.
//: Copies the amount in Sk
inline constexpr char kSkCopyKey[] = QT_TRANSLATE_NOOP("TPl", "Alt+S");
//: Copies the amount in EUR
inline constexpr char kEurCopyKey[] = QT_TRANSLATE_NOOP("TPl", "Alt+E");
//: Moves to the number of decimal places
inline constexpr char kDecimalsKey[] = QT_TRANSLATE_NOOP("TPl", "Alt+P");
//: Opens the web address in the footer
inline constexpr char kLinkKey[] = QT_TRANSLATE_NOOP("TPl", "Alt+W");

// The footer: the author line and the maker's products, whose names stay as they are and whose
// descriptions are translated (TPl).
inline constexpr char kAuthorLine[] = "© 2008 Varnel software";
struct TProductWords {
    const char* NameLabel;
    const char* Name;
    const char* DescriptionLabel;
    const char* Description;
};
inline constexpr TProductWords kProducts[] = {
    {"Label4", "Mzdár", "Label7", QT_TRANSLATE_NOOP("TPl", "mzdy a odvody pre malé firmy")},
    {"Label5", "Pokladňa", "Label8",
     QT_TRANSLATE_NOOP("TPl", "pokladničná kniha v korunách aj v eurách")},
    {"Label6", "Skladník", "Label9", QT_TRANSLATE_NOOP("TPl", "sklad, faktúry a objednávky")},
};

// TCopyNote: the note under a copied field.
inline constexpr char kCopiedNote[] = QT_TRANSLATE_NOOP("TCopyNote", "Skopírované");

// Error: the arithmetic's failures as the error box says them, by TMathErrorKind, and a field
// left with no amount in it.
inline constexpr const char* kMathErrorWords[] = {
    QT_TRANSLATE_NOOP("Error", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Error", "Floating point overflow"),
    QT_TRANSLATE_NOOP("Error", "Floating point division by zero"),
};
inline constexpr char kNotAnAmount[] =
    QT_TRANSLATE_NOOP("Error", "'%1' is not a valid floating point value");

// TBreakdownText: what a picture says beside its face ("%1" the face, "%2" the pieces).
//: %1 is a banknote or coin such as "500 Sk", %2 how many of it the amount needs
inline constexpr char kPictureCount[] = QT_TRANSLATE_NOOP("TBreakdownText", "%1: %2x");
//: %1 is a banknote or coin such as "500 Sk"
inline constexpr char kPictureNotNeeded[] = QT_TRANSLATE_NOOP("TBreakdownText", "%1: netreba");
// A side's breakdown in words when it needs nothing, and its remainder line ("%1").
inline constexpr char kNoPieces[] =
    QT_TRANSLATE_NOOP("TBreakdownText", "žiadne bankovky ani mince");
inline constexpr char kRemainderSummary[] = QT_TRANSLATE_NOOP("TBreakdownText", "zvyšok %1");

// TCalculator: the pop-up calculator's display for its errors, by TCalculator::TError from
// DivisionByZero on.
inline constexpr const char* kCalculatorErrorWords[] = {
    QT_TRANSLATE_NOOP("TCalculator", "Delenie nulou"),
    QT_TRANSLATE_NOOP("TCalculator", "Neplatný vstup"),
    QT_TRANSLATE_NOOP("TCalculator", "Pretečenie"),
};
