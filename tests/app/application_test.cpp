#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <stdexcept>

#include "app/application.h"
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

}  // namespace
