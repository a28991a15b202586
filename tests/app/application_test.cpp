#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "app/application.h"
#include "app/error_box.h"
#include "tests/support/recorded_sinks.h"

namespace {

TEST(ApplicationTitle, FollowsTheExecutableName) {
    const struct {
        const char* path;
        const char* title;
    } rows[] = {
        {"/usr/bin/varnel", "varnel"}, {"build/app/Varnel", "Varnel"},
        {"/opt/VARNEL.EXE", "Varnel"}, {"C:/x/MyCalc.v2.exe", "Mycalc"},
        {"varnel", "varnel"},          {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(row.path)), QString::fromUtf8(row.title));
    }
}

TEST(ErrorMessage, AppendsFullStop) {
    EXPECT_EQ(ErrorMessage(std::runtime_error("Invalid floating point operation")),
              QStringLiteral("Invalid floating point operation."));
    EXPECT_EQ(ErrorMessage(std::runtime_error("Done.")), QStringLiteral("Done."));
}

class ThrowingWidget : public QWidget {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Invalid floating point operation");
        }
        return QWidget::event(event);
    }
};

TEST(Application, ReportsAnEscapingErrorOnceAndRunsOn) {
    auto* app = dynamic_cast<TApplication*>(QApplication::instance());
    ASSERT_NE(app, nullptr);
    TRecordedSinks recorded;
    ThrowingWidget widget;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&widget, &event);
    EXPECT_EQ(recorded.Reports, QStringList{QStringLiteral("Invalid floating point operation.")});
    // The program runs on: events are still delivered.
    widget.show();
    QApplication::processEvents();
    EXPECT_TRUE(widget.isVisible());
}

int OpenErrorBoxes() {
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        open += qobject_cast<QMessageBox*>(widget) && widget->isVisible() ? 1 : 0;
    }
    return open;
}

// Errors that arrive while the box waits (a burst of locale changes with an amount out of
// range) open no box over it; once it is closed, the next error has its own again.
TEST(ErrorBox, OneAtATime) {
    TRecordedSinks recorded;  // puts the tests' sink back at the end
    InstallErrorBox();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int seen = -1;
        QObject inRound;  // no call after the round, should no box have waited
        QTimer::singleShot(0, &inRound, [&seen] {
            for (int i = 0; i < 3; ++i) {
                ReportError(std::runtime_error("Invalid floating point operation"));
            }
            seen = OpenErrorBoxes();
            // Closed here, as the user's click would: the test never waits on it.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    box->reject();
                }
            }
        });
        ReportError(std::runtime_error("Invalid floating point operation"));
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(OpenErrorBoxes(), 0);
    }
    EXPECT_TRUE(recorded.Reports.isEmpty());
}

}  // namespace
