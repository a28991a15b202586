#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/core.h"
#include "text/composition.h"
#include "text/number_text.h"
#include "text/picture_clicks.h"
#include "text/window_words.h"
#include "ui/amount_edit.h"
#include "ui/beep.h"
#include "ui/copy_note.h"
#include "ui/picture.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"
#include "ui/tepanel.h"
#include "window/pl.h"

void TPl::RGPropertiesChange(TRadioGroup*) {
    // The items are 2, 3 and 4 decimals.
    const int item = RG->ItemIndex();
    if (item >= 0 && item <= 2) {
        ESk->SetDisplayFormat(ToQString(DisplayPattern(item + 2)));
    }
    EEur->SetDisplayFormat(ESk->DisplayFormat());
    UpdateAccessibleTexts();
}

void TPl::CopyDisplayText(TAmountEdit* field) {
    EClip->setText(field->DisplayText());
    EClip->selectAll();
    EClip->copy();
    // Named before the focus arrives, so that the focus itself says what happened.
    ConfirmCopy(field, EPanel1);
    EPanel1->setFocus(Qt::OtherFocusReason);
    if (focusWidget() != EPanel1) {
        // The field being left kept the focus: the confirmation stays with it.
        EPanel1->setAccessibleName(QString());
        EPanel1->setAccessibleDescription(QString());
        ConfirmCopy(field, focusWidget());
    }
}

void TPl::ConfirmCopy(TAmountEdit* field, QWidget* teller) {
    CopyNote->ShowBelow(field);
    const QString copied =
        tr(kCopiedName)
            .arg(ToQString(WithUnit(ToU16(QGuiApplication::clipboard()->text()), Side(field))));
    if (teller == EPanel1) {
        // Copied again while the panel has the focus: the name must change to be read.
        if (EPanel1->accessibleName() == copied) {
            EPanel1->setAccessibleName(QString());
        }
        EPanel1->setAccessibleName(copied);
        EPanel1->setAccessibleDescription(tr(kCopiedDescription));
    } else if (teller == ESk || teller == EEur) {
        // Qt 6.4 has no announcement: a change of the focused field's description is read.
        teller->setAccessibleDescription(copied);
    }
}

void TPl::BSkClick(TSpeedButton*) {
    CopyDisplayText(ESk);
}

void TPl::BEurClick(TSpeedButton*) {
    CopyDisplayText(EEur);
}

void TPl::ESkClick(TAmountEdit* sender) {
    sender->SelectWholeText();
}

void TPl::LLClick(QLabel* sender) {
    const QString caption = sender->text();
    if (caption.isEmpty()) {
        return;
    }
    // The caption is a build setting, but only a web address is ever handed to the desktop.
    const QUrl url(caption, QUrl::StrictMode);
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
        !url.host().isEmpty()) {
        if (!UrlOpener()(url)) {
            ShowLinkFailed(caption);
        }
    }
}

// No browser could be started (no xdg-open, say): the address, to copy by hand, in a box that
// waits on nobody. A second failure reuses the box while it is open.
void TPl::ShowLinkFailed(const QString& address) {
    auto* box = findChild<QMessageBox*>(QStringLiteral("LinkFailed"), Qt::FindDirectChildrenOnly);
    if (box == nullptr) {
        box = new QMessageBox(QMessageBox::Information, QStringLiteral("Varnel"), QString(),
                              QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("LinkFailed"));
        box->setWindowModality(Qt::NonModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextFormat(Qt::PlainText);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    box->setText(tr("Prehliadač sa nepodarilo spustiť. Webovú adresu si môžete skopírovať a "
                    "otvoriť sami:\n%1")
                     .arg(address));
    box->show();
    box->raise();
    box->activateWindow();
}

void TPl::PictureClick(TImage* sender, Qt::KeyboardModifiers modifiers) {
    const auto sk = std::find(SkPictures.begin(), SkPictures.end(), sender);
    const auto eur = std::find(EurPictures.begin(), EurPictures.end(), sender);
    TAmountEdit* field = nullptr;
    Currency face;
    if (sk != SkPictures.end()) {
        field = ESk;
        face = SkDenominations[static_cast<std::size_t>(sk - SkPictures.begin())].Value;
    } else if (eur != EurPictures.end()) {
        field = EEur;
        face = EurDenominations[static_cast<std::size_t>(eur - EurPictures.begin())].Value;
    } else {
        return;
    }
    TPictureState before = PictureState();
    TAmountEdit* other = field == ESk ? EEur : ESk;
    // Leaving a field whose text is not a number is refused with an error, as a click into
    // this field would be; nothing is counted then.
    const bool leavingRefused =
        focusWidget() == other && !ReadNumber(ToU16(other->text()), CurrentSeparators());
    // The counted field becomes the active control, so the other one follows it as after typing.
    field->setFocus(Qt::OtherFocusReason);
    if (leavingRefused || focusWidget() != field || field->CalculatorOpen()) {
        return;
    }
    const int pieces = modifiers & Qt::ShiftModifier ? -1 : 1;
    const auto holds = [this](const TPictureState& state) { return HoldsAmountsOf(state); };
    if (pieces < 0) {
        if (std::optional<TPictureState> taken = m_clicks.TakeBack(sender, holds)) {
            ShowPictureState(*taken);
            m_clicks.Record({sender, pieces, std::move(before), std::move(*taken)});
            return;
        }
    }
    const std::optional<Extended> counted =
        CountedAmount(Side(field), field->Value(), face, pieces, CurrentSeparators());
    if (!counted) {
        Beep();
        return;
    }
    field->SetValue(*counted);
    field->SelectWholeText();
    m_clicks.Record({sender, pieces, std::move(before), PictureState()});
}
