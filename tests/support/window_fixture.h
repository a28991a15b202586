#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <memory>
#include <ostream>

#include "tests/support/manual_clock.h"
#include "tests/support/print_to.h"
#include "tests/support/recorded_sinks.h"
#include "tests/support/slovak.h"
#include "ui/amount_edit.h"
#include "ui/picture.h"
#include "window/pl.h"
#include "window/pl_accessible.h"

// The real window, shown and active, under the Slovak locale, with errors and beeps recorded;
// its timers run on clock, whose time passes only when the test advances it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        // As the program's start does, before any widget exists.
        InstallWindowAccessibility();
        window = std::make_unique<TPl>(nullptr, clock);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        window.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Types into whatever has the keyboard focus, as a user does.
    static void Type(const QString& text) {
        for (QChar c : text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::sendKeyEvent(QTest::KeyAction::Click, focus, Qt::Key_unknown, c, Qt::NoModifier);
        }
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Replaces the whole text of the focused field.
    static void Retype(const QString& text) {
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }

    // Replaces the whole text of the focused field with a paste of text.
    static void PasteOver(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
    }

    // Leaves "+" in field, which has the focus: a text that is no number, which deleting can
    // leave.
    static void LeavePlusAlone(TAmountEdit* field) {
        Type(QStringLiteral("5"));
        Key(Qt::Key_Home);
        Type(QStringLiteral("+"));
        Key(Qt::Key_End);
        Key(Qt::Key_Backspace);
        ASSERT_EQ(field->text(), QStringLiteral("+"));
    }

    void ClickInto(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Clicks into the Sk or the EUR field and replaces its whole text with a paste of text.
    void PasteInto(bool eur, const QString& text) {
        ClickInto(eur ? window->EEur : window->ESk);
        PasteOver(text);
    }

    QStringList VisibleOverlays(bool sk) const {
        QStringList names;
        for (TImage* overlay :
             sk ? std::vector<TImage*>(window->SkOverlays.begin(), window->SkOverlays.end())
                : std::vector<TImage*>(window->EurOverlays.begin(), window->EurOverlays.end())) {
            if (overlay->isVisible()) {
                names << overlay->objectName();
            }
        }
        return names;
    }

    QStringList VisibleLabels() const {
        QStringList texts;
        for (QLabel* label : window->SkLabels) {
            if (label->isVisible()) {
                texts << label->objectName() + QLatin1Char('=') + label->text();
            }
        }
        for (QLabel* label : window->EurLabels) {
            if (label->isVisible()) {
                texts << label->objectName() + QLatin1Char('=') + label->text();
            }
        }
        return texts;
    }

    TRecordedSinks recorded;
    TManualClock clock;  // outlives the window, whose timers it keeps
    std::unique_ptr<TPl> window;
    QStringList& reports = recorded.Reports;
    int& beeps = recorded.Beeps;
};
