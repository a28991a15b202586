#include <QLabel>
#include <QLocale>
#include <QScopeGuard>

#include "core/core.h"
#include "text/composition.h"
#include "text/remainder_text.h"
#include "text/window_words.h"
#include "ui/amount_edit.h"
#include "ui/picture.h"
#include "ui/qt_text.h"
#include "window/pl.h"

void TPl::FormCreate() {
    Rate = kSkPerEur;
    const TTables tables = FaceValueTables();
    SkDenominations = tables.Sk;
    EurDenominations = tables.Eur;
    UpdateBreakdown();
}

void TPl::Prepocet(TAmountEdit*) {
    // The field the user last worked in is the source; anything else converts Sk to EUR.
    if (focusWidget() == EEur) {
        ESk->SetValue(SkFromEur(EEur->Value(), Rate));
    } else {
        EEur->SetValue(EurFromSk(ESk->Value(), Rate));
    }
    UpdateBreakdown();
}

void TPl::UpdateBreakdown() {
    // The fields show their new amounts even when the breakdown of one fails, and a screen
    // reader hears them too.
    const auto describe = qScopeGuard([this] { UpdateAccessibleTexts(); });
    const Extended skAmount = ESk->Value();
    m_allInColour = AllInColour(skAmount);
    l0->setText(ToQString(BreakDownSk(skAmount, SkDenominations, CurrentSeparators()).Line));
    // What the line means, only while it says something.
    const QString meaning = l0->text().isEmpty() ? QString() : m_remainderHint;
    l0->setToolTip(meaning);
    l0->setAccessibleDescription(meaning);
    // An Sk amount of 0 shows the whole set in colour. Deciding it here, rather than showing
    // overlays and hiding them all again afterwards, marks each place for repainting once
    // instead of up to four times on every key that clears a field.
    for (int i = 0; i < kSkCount; ++i) {
        SkOverlays[static_cast<std::size_t>(i)]->setVisible(
            SkDenominations[static_cast<std::size_t>(i)].Count == 0 && !m_allInColour);
    }
    for (int i = 0; i < kSkCount; ++i) {
        ShowSkCount(i + 1, SkLabels[static_cast<std::size_t>(i)]);
    }

    // The coins add up to the amount shown: truncating the eight decimals instead paid a cent
    // too little half of the time.
    BreakDownPaidEur(EEur->Value(), EurDenominations);
    for (int i = 0; i < kEurCount; ++i) {
        EurOverlays[static_cast<std::size_t>(i)]->setVisible(
            EurDenominations[static_cast<std::size_t>(i)].Count == 0 && !m_allInColour);
    }
    for (int i = 0; i < kEurCount; ++i) {
        ShowEurCount(i + 1, EurLabels[static_cast<std::size_t>(i)]);
    }
}

namespace {

// Only a count above 1 is labelled, so a negative amount's pictures carry no label; what the
// screen reader says of a picture still names how many pieces it takes.
void ShowCount(std::int32_t count, QLabel* label) {
    const bool several = CountShown(count);
    label->setVisible(several);
    if (several) {
        label->setText(ToQString(CountText(count)));
    }
}

}  // namespace

void TPl::ShowSkCount(int n, QLabel* label) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    ShowCount(SkDenominations[i].Count, label);
    DescribePicture(SkPictures[i], m_faces.Sk[i], SkDenominations[i].Count, m_described[i]);
}

void TPl::ShowEurCount(int n, QLabel* label) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    ShowCount(EurDenominations[i].Count, label);
    DescribePicture(EurPictures[i], m_faces.Eur[i], EurDenominations[i].Count,
                    m_described[kSkCount + i]);
}

// Screen readers and tooltips get the breakdown in words as well; the tooltip adds the
// description: what a click does, and for a coin what the bank no longer exchanges.
void TPl::DescribePicture(TImage* picture, std::u16string_view face, std::int32_t count,
                          TDescribed& described) {
    if (described.Written && described.Count == count && described.AllInColour == m_allInColour) {
        return;
    }
    described = {true, count, m_allInColour};
    const QString text = ToQString(PictureText(face, count, m_allInColour, m_faces.Words));
    if (picture->accessibleName() != text) {
        picture->setAccessibleName(text);
    }
    // The description follows the language even where the words beside the face do not.
    const QString tip = text + QLatin1Char('\n') + picture->accessibleDescription();
    if (picture->toolTip() != tip) {
        picture->setToolTip(tip);
    }
}

void TPl::WriteFaces() {
    TPictureWords words;
    words.Count = ToU16(QCoreApplication::translate("TBreakdownText", kPictureCount));
    words.NotNeeded = ToU16(QCoreApplication::translate("TBreakdownText", kPictureNotNeeded));
    m_faces = FaceTexts(CurrentSeparators(), std::move(words));
    m_described = {};
    const QString clickHint = tr(kPictureClickHint);
    // What a picture says besides its count, read out and in its tooltip. The bank no longer
    // exchanges Sk coins: a person counting them wants to know before going there.
    const QString coinsNote = tr(kSkCoinsNote);
    for (std::size_t i = 0; i < kSkRows.size(); ++i) {
        if (SkPictures[i] != nullptr) {
            SkPictures[i]->setAccessibleDescription(
                kSkRows[i].Kind == TPieceKind::Coin ? clickHint + u'\n' + coinsNote : clickHint);
        }
    }
    for (TImage* picture : EurPictures) {
        if (picture != nullptr) {
            picture->setAccessibleDescription(clickHint);
        }
    }
    m_remainderHint = tr(kRemainderHint);
}
