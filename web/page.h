#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "text/amount_field.h"
#include "text/breakdown_summary.h"
#include "text/calculator.h"
#include "text/composition.h"
#include "text/number_text.h"
#include "text/picture_clicks.h"

// The page's window as plain values: both amount fields with their edit and display texts,
// the focus, the pictures' state, the decimals, the pop-up calculator and the history of the
// pictures' clicks. The browser's script hands every event to one of the calls below and shows
// what View() says; every decision is made here, with the rules the window uses.

enum class TWebFocus { Sk, Eur, Panel };

// One field as the page shows it.
struct TWebFieldView {
    std::u16string Text;  // the edit text while editing, the display text otherwise
    int SelectionStart = 0;
    int SelectionEnd = 0;
    bool Calculating = false;
    std::u16string Description;  // the other amount with its unit, as a screen reader hears it
};

// One denomination's picture as the page shows it.
struct TWebPictureView {
    bool Greyed = false;
    std::u16string Count;  // the count label, empty while hidden
    std::u16string Name;   // what a screen reader hears: "5 000 Sk: 2x"
};

struct TWebView {
    std::array<TWebFieldView, 2> Fields;
    int Focus = 0;  // 0 Sk, 1 EUR, -1 the panel
    bool Beep = false;
    std::array<TWebPictureView, kSkDenominationCount + kEurDenominationCount> Pictures;
    std::u16string Remainder;
    // Each side's breakdown in words, as its group of pictures describes it.
    std::array<std::u16string, 2> Summaries;
    int Decimals = 2;
    // A copy made by the latest event: the text for the clipboard, its field, and what a
    // screen reader hears ("Skopírované: 3,32 EUR"); empty when nothing was copied.
    std::u16string Copied;
    int CopiedSide = 0;
    std::u16string CopiedName;
    bool CalculatorOpen = false;
    int CalculatorSide = 0;
    std::u16string CalculatorDisplay;
    // An error box's text, empty when there is none.
    std::u16string Error;
};

// The words the page's texts are made with, in the page's language.
struct TWebWords {
    TPictureWords Picture;
    TSummaryWords Summary;
    std::u16string Copied;       // "Skopírované: %1"
    std::u16string OutOfRange;   // the arithmetic's failure
    std::u16string NotAnAmount;  // "'%1' is not a valid floating point value"
    // The calculator's errors, by TCalculator::TError from DivisionByZero on.
    std::array<std::u16string, 3> CalculatorErrors;
};

class TWebPage {
public:
    TWebPage(TSeparators separators, TWebWords words);

    void SetWords(TWebWords words);
    TSeparators Separators() const { return m_separators; }
    // The browser's locale changed: the fields keep their amounts in the new separators, and
    // the clicks kept for undoing, written with the old ones, are forgotten.
    void SetSeparators(TSeparators separators);

    // Focus: a field gets it (by a mouse press or otherwise), the field loses it to nothing.
    void Focus(int side, bool byMouse);
    void Blur(int side);
    void Click(int side);
    // Whether a click into that field selects its whole text: then the browser's own handling
    // of the press (placing a caret, collapsing the selection) has nothing to add.
    bool ClickSelectsAll(int side) const;
    void Select(int side, int start, int end);

    // Typing: text typed over the selection start..end, one character at a time; a deletion
    // (0 backward, 1 forward, 2 cut) of the selection or the character beside the caret; a
    // paste.
    void Type(int side, const std::u16string& text, int start, int end);
    void Delete(int side, int kind, int start, int end);
    void Paste(int side, const std::u16string& text, int start, int end);

    // A key the field's own editing does not take: Escape, Enter, Alt+Down, Ctrl+Z, Ctrl+Y,
    // Ctrl+Shift+Z, and the calculator's keys while it is open. false when the key is the
    // browser's to handle (caret movement, selection).
    bool Key(int side, const std::u16string& key, bool shift, bool control, bool alt, int start,
             int end);
    // Ctrl+Z and Ctrl+Y outside the fields.
    bool WindowKey(const std::u16string& key, bool shift, bool control);

    // A click on a picture (side 0 Sk, 1 EUR; index from the largest face value); takeAway
    // for Shift+click.
    void Picture(int side, int index, bool takeAway);
    void Undo();
    void Redo();
    void SetDecimals(int decimals);

    // The copy button of a field; the text Ctrl+C copies from a field (its selection, or the
    // display text when nothing is selected).
    void CopyButton(int side);
    std::u16string CopyText(int side, int start, int end);

    void ToggleCalculator();
    void CloseCalculator();
    void CalculatorButton(int key);
    // The error box was closed.
    void Dismiss();

    // What the page shows now; the beep, the copy and the error are those of the latest event.
    TWebView View();

private:
    // Undo, or with redo Redo: the focused field's typing first, then the pictures' clicks.
    void StepBack(bool redo);
    struct TFieldsState {
        TFieldContents Sk;
        TFieldContents Eur;
        TWebFocus Focus;
    };

    TAmountField& FieldOf(int side);
    int FocusedSide() const;
    void StartEvent();
    void Guarded(void (TWebPage::*step)());
    void Fail(std::u16string text);
    // What the field did: its beep, and a change event for each change.
    void Apply(TFieldOutcome outcome);
    Extended ReadValue(int side);
    bool Leave(int side);

    // The window's rules.
    void Prepocet();
    void UpdateBreakdown();
    TFieldsState FieldsState() const;
    bool HoldsAmountsOf(const TFieldsState& state) const;
    void ShowFieldsState(const TFieldsState& state);

    void OpenCalculator(int side);
    void AcceptCalculator();

    TSeparators m_separators;
    TWebWords m_words;
    TFaces m_faces;
    std::array<TAmountField, 2> m_fields;
    TWebFocus m_focus = TWebFocus::Panel;
    int m_decimals = 2;
    TTables m_tables = FaceValueTables();
    bool m_allInColour = true;
    std::u16string m_remainder;
    // The pictures by their place among all 27, Sk first.
    TPictureClicks<int, TFieldsState> m_clicks;
    std::optional<int> m_calculatorSide;
    TCalculator m_calculator;
    // Of the latest event.
    bool m_beep = false;
    std::u16string m_copied;
    int m_copiedSide = 0;
    std::u16string m_error;
};
