/*
 * Carries out the window's commands on its amount fields, clipboard field and web address, all of
 * which must exist before a handler runs.
 */
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

#include "ui/amount_edit.h"
#include "ui/picture.h"
#include "ui/pl.h"
#include "ui/radio_group.h"
#include "ui/tepanel.h"

void TPl::RGPropertiesChange(TRadioGroup*) {
    switch (RG->ItemIndex()) {
        case 0:
            ESk->SetDisplayFormat(QStringLiteral(",0.00"));
            break;
        case 1:
            ESk->SetDisplayFormat(QStringLiteral(",0.000"));
            break;
        case 2:
            ESk->SetDisplayFormat(QStringLiteral(",0.0000"));
            break;
        // With no item selected (-1) the format stays as it was.
        default:
            break;
    }
    EEur->SetDisplayFormat(ESk->DisplayFormat());
    UpdateAccessibleTexts();
}

void TPl::CopyDisplayText(TAmountEdit* field) {
    // QLineEdit::copy() takes only the selection, so the text must be set and then selected before
    // it is copied.
    EClip->setText(field->DisplayText());
    EClip->selectAll();
    EClip->copy();
    EPanel1->setFocus(Qt::OtherFocusReason);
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
        UrlOpener()(url);
    }
}
