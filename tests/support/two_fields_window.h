#pragma once

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/amount_edit.h"

// The Sk and EUR fields and a plain button, in tab order, so that the focus can move.
class TTestWindow : public QWidget {
public:
    TTestWindow() {
        auto* layout = new QVBoxLayout(this);
        Sk = new TAmountEdit(this);
        Eur = new TAmountEdit(this);
        Eur->SetZeroEmpty(true);
        Other = new QPushButton(QStringLiteral("other"), this);
        Other->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(Sk);
        layout->addWidget(Eur);
        layout->addWidget(Other);
        resize(240, 140);
    }

    // Counts each field's changes into sk and eur; like the window's handler, each change reads
    // the field's value.
    void CountChanges(int& sk, int& eur) {
        Sk->OnChange = [&sk](TAmountEdit* field) {
            ++sk;
            field->Value();
        };
        Eur->OnChange = [&eur](TAmountEdit* field) {
            ++eur;
            field->Value();
        };
    }

    // Shown and active, so that focus events arrive.
    bool ShowActive() {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    TAmountEdit* Sk;
    TAmountEdit* Eur;
    QPushButton* Other;
};
