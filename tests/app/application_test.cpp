#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "app/application.h"
#include "app/error_box.h"
#include "core/math_error.h"
#include "tests/support/recorded_sinks.h"
#include "ui/error_sink.h"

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

// A handler that fails as the core does, reporting its own error as every handler does: the
// error never has to unwind through Qt's frames, which 32-bit ARM's Qt cannot do.
class FailingWidget : public QWidget {
public:
    std::function<void()> Fail;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            Guarded(Fail);
            return true;
        }
        return QWidget::event(event);
    }
};

TEST(Application, AHandlerReportsItsOwnErrorOnceAndTheProgramRunsOn) {
    const struct {
        const char* name;
        std::function<void()> fail;
        const char* report;
    } rows[] = {
        {"the core's arithmetic", [] { throw TMathError::InvalidOperation(); },
         "Invalid floating point operation."},
        {"a text of its own", [] { throw std::runtime_error("Clipboard busy"); },
         "Clipboard busy."},
        {"no std::exception", [] { throw 7; }, "Unknown error."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TRecordedSinks recorded;
        FailingWidget widget;
        widget.Fail = row.fail;
        QEvent event(QEvent::User);
        EXPECT_TRUE(QApplication::sendEvent(&widget, &event));
        EXPECT_EQ(recorded.Reports, QStringList{QString::fromUtf8(row.report)});
        // The program runs on: events are still delivered.
        widget.show();
        QApplication::processEvents();
        EXPECT_TRUE(widget.isVisible());
    }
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
