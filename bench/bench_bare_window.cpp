// The yardstick for bench_window's start-up: a bare Qt window with two line edits, as large as
// the calculator's window (a larger window costs more to fill and to show), started and
// timed the same way (offscreen, from the start of the process to the first painted frame).
// The last line of output is one JSON object with startup_ms, the times its phases ended and
// the peak resident memory at the first frame. With --stay the window stays open afterwards, as
// a program's would, for bench_screen to watch from outside. With --line-edit the window is one
// line edit of the amount field's size and font instead, the yardstick of bench_keys.

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
    const double mainMs = MsSinceProcessStart();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TFrameWatchingApplication<QApplication> app(argc, argv);
    const double appMs = MsSinceProcessStart();
    bool stay = false;
    bool lineEdit = false;
    for (int i = 1; i < argc; ++i) {
        stay = stay || std::strcmp(argv[i], "--stay") == 0;
        lineEdit = lineEdit || std::strcmp(argv[i], "--line-edit") == 0;
    }
    QWidget window;
    QLineEdit field;
    if (lineEdit) {
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(19);
        field.setFont(font);
        field.setFixedSize(148, 31);
    } else {
        window.setFixedSize(840, 628);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit(&window));
        layout->addWidget(new QLineEdit(&window));
    }
    QWidget& shown = lineEdit ? static_cast<QWidget&>(field) : window;
    const double windowMs = MsSinceProcessStart();
    const double startupMs = ShowAndTimeFirstFrame(app, shown);
    if (startupMs < 0) {
        std::fprintf(stderr, "the window was never painted\n");
        return 1;
    }
    std::printf(
        "{\"startup_ms\": %.2f, \"main_ms\": %.2f, \"application_ms\": %.2f, "
        "\"window_ms\": %.2f, \"frame_rss_mib\": %.2f}\n",
        startupMs, mainMs, appMs, windowMs, PeakResidentMib());
    std::fflush(stdout);
    if (stay) {
        return app.exec();
    }
    return 0;
}
