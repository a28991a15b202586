#pragma once

#include <QPushButton>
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

    TAmountEdit* Sk;
    TAmountEdit* Eur;
    QPushButton* Other;
};
