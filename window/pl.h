#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>

#include "core/currency.h"
#include "core/denominations.h"
#include "text/composition.h"
#include "text/picture_clicks.h"
#include "ui/amount_edit.h"
#include "ui/clock.h"

class QLabel;
class QLineEdit;
class TCopyNote;
class TEPanel;
class TImage;
class TRadioGroup;
class TShape;
class TSpeedButton;

// The calculator window: two amount fields, every banknote and coin of both currencies with
// greyed overlays and count labels, the decimals choice, the copy buttons and the footer.
// Components carry their names as objectName ("ESk", "k5000", "le15", ...).
// Where the members live: pl.cpp the components, the footer, the pictures' density and the
// events; pl_breakdown.cpp FormCreate, Prepocet, UpdateBreakdown and the count labels;
// pl_commands.cpp the click handlers (RG, BSk, BEur, ESk, LL, pictures) and copying;
// pl_history.cpp the take-backs, undo and redo of what the pictures did;
// pl_accessible.cpp the screen reader's names and texts. The places and the painting order
// are in core/layout.h, the words in text/window_words.h, which the page reads too.
// Where each banknote and coin stands comes from its denomination's row (core/denominations.h).
class TPl : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TPl)

public:
    static constexpr int kSkCount = static_cast<int>(kSkDenominationCount);
    static constexpr int kEurCount = static_cast<int>(kEurDenominationCount);

    // clock: where the window's timers (the copy note's) measure time.
    explicit TPl(QWidget* parent = nullptr, TClock& clock = TClock::EventLoop());

    // The window's default font, Tahoma 11 px (8 pt). The theme makes it the application's
    // font too: a line edit lays out its empty text in the application's font before it takes
    // its own, so any other font would cost a font engine that draws nothing.
    static QFont DefaultFont();

    // Opens a web address with the desktop and says whether a browser could be started; tests
    // replace it so that no browser starts.
    using TUrlOpener = std::function<bool(const QUrl&)>;
    static TUrlOpener SetUrlOpener(TUrlOpener opener);

    Currency Rate;

    void FormCreate();
    void Prepocet(TAmountEdit* sender);
    void UpdateBreakdown();
    void ShowSkCount(int n, QLabel* label);
    void ShowEurCount(int n, QLabel* label);
    void RGPropertiesChange(TRadioGroup* sender);
    void BSkClick(TSpeedButton* sender);
    void BEurClick(TSpeedButton* sender);
    void ESkClick(TAmountEdit* sender);
    void LLClick(QLabel* sender);
    // A click on a banknote or coin adds one of it to its currency's field, which becomes the
    // field the other follows; with Shift it takes one away. A click that would go below 0 or
    // beyond what the window can break down changes nothing and beeps.
    // A Shift+click right after a click on the same picture takes that click back exactly.
    void PictureClick(TImage* sender, Qt::KeyboardModifiers modifiers);
    // Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y) for the picture clicks, where the focused field has no
    // typing of its own to undo or redo: both fields, the focus and the breakdown go back to
    // exactly what they were before the last click, or forward to what it made. Nothing
    // happens, and the history is forgotten, once the amounts are no longer the ones the click
    // left (or found): what the user did since is never thrown away.
    void UndoPictureClick();
    void RedoPictureClick();

    // What screen readers hear beside the pictures: each field describes the other amount, and
    // the summaries of both breakdowns are announced when they change.
    void UpdateAccessibleTexts();
    // The breakdown of one side in words; sk: the Sk side, with its remainder line.
    QString BreakdownSummary(TSide side) const;

    // Gives every picture component and both copy buttons their pictures made for a screen of
    // device pixel ratio ratio; nothing happens when they have those already.
    void ShowPicturesFor(qreal ratio);
    qreal PictureRatio() const { return m_pictureRatio; }

    TEPanel* EPanel1 = nullptr;
    QWidget* Panel1 = nullptr;
    TAmountEdit* ESk = nullptr;
    TAmountEdit* EEur = nullptr;
    TRadioGroup* RG = nullptr;
    TSpeedButton* BSk = nullptr;
    TSpeedButton* BEur = nullptr;
    QLineEdit* EClip = nullptr;
    TImage* Image1 = nullptr;  // the footer's logo
    TImage* Image2 = nullptr;  // the footer's keyboard picture
    TImage* Image3 = nullptr;
    QLabel* l0 = nullptr;
    QLabel* LL = nullptr;
    TCopyNote* CopyNote = nullptr;

    // By position, 1-based as in the denomination tables: index 0 is position 1.
    std::array<TImage*, kSkCount> SkPictures{};
    std::array<TImage*, kSkCount> SkOverlays{};
    std::array<QLabel*, kSkCount> SkLabels{};
    std::array<TImage*, kEurCount> EurPictures{};
    std::array<TImage*, kEurCount> EurOverlays{};
    std::array<QLabel*, kEurCount> EurLabels{};

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The side of one of the two amount fields.
    TSide Side(const TAmountEdit* field) const { return field == ESk ? TSide::Sk : TSide::Eur; }
    // What a picture click changes and its undo puts back.
    struct TPictureState {
        TAmountEdit::TContents Sk;
        TAmountEdit::TContents Eur;
        QPointer<QWidget> Focus;
    };

    void CreateComponents(TClock& clock);
    void CreateFooter();
    // The keys that close the window besides the window manager's.
    void CreateCloseKeys();
    // Names, buddies and shortcut keys for screen reader and keyboard users.
    void SetUpAccessibility();
    void CopyDisplayText(TAmountEdit* field);
    // Shows the note under the copied field and tells screen readers what was copied, through
    // teller: the panel that takes the focus after a copy button (its name and description),
    // or the amount field that has the focus (its description, until the note goes).
    void ConfirmCopy(TAmountEdit* field, QWidget* teller);
    // What a picture's words were last written for; they are rewritten only when that changes.
    struct TDescribed {
        bool Written = false;
        std::int32_t Count = 0;
        bool AllInColour = false;
    };
    void DescribePicture(TImage* picture, std::u16string_view face, std::int32_t count,
                         TDescribed& described);
    // The faces are written as the locale writes numbers and the words beside them and the
    // remainder line's in the language; only a change of either rewrites them, not every key.
    void WriteFaces();
    void ShowLinkFailed(const QString& address);

    static TUrlOpener& UrlOpener();

    TPictureState PictureState() const;
    // Whether both fields hold the amounts of state.
    bool HoldsAmountsOf(const TPictureState& state) const;
    void ShowPictureState(const TPictureState& state);
    void ForgetPictureClicks();

    bool m_centred = false;
    // The Sk amount of the running UpdateBreakdown is 0: every picture is shown in colour.
    bool m_allInColour = false;
    bool m_screenWatched = false;
    // The window icon is read after the first frame (see eventFilter).
    bool m_iconRequested = false;
    qreal m_pictureRatio = 0;
    TFaces m_faces;
    std::array<TDescribed, kSkCount + kEurCount> m_described{};
    QString m_remainderHint;
    // Only while the window is open; the oldest clicks go first beyond kPictureHistoryDepth.
    static constexpr std::size_t kPictureHistoryDepth = 1000;
    TPictureClicks<const TImage*, TPictureState> m_clicks{kPictureHistoryDepth};
};
