// The yardstick for bench_window's start-up: a bare Qt window with two line edits, as large as
// the calculator's window (a larger window costs more to fill and to show), started and
// timed the same way (offscreen, from the start of the process to the first painted frame).
// The last line of output is one JSON object with startup_ms, the times its phases ended and
// the peak resident memory at the first frame. With --stay the window stays open afterwards, as
// a program's would, for bench_screen to watch from outside. With --line-edit the window is one
// line edit of the amount field's size and font instead, the yardstick of bench_keys. With
// --line-edit-and-pixels N a picture of N pixels below the line edit changes with every edit of
// its text, painted by one widget in one piece: the least a key that changes N pixels can cost.

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/first_frame.h"

namespace {

// Shows one of two pictures, the other one after each Flip.
class TFlippingPicture : public QWidget {
public:
    TFlippingPicture(QSize size, QWidget* parent) : QWidget(parent) {
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int i = 0; i < 2; ++i) {
            QImage image(size * devicePixelRatioF(), QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    line[x] = qRgb((x + y * i) & 0xFF, (y * 3) & 0xFF, i * 0x80);
                }
            }
            image.setDevicePixelRatio(devicePixelRatioF());
            m_pictures[i] = QPixmap::fromImage(image);
        }
    }
    void Flip() {
        m_shown = 1 - m_shown;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_pictures[m_shown]);
    }

private:
    QPixmap m_pictures[2];
    int m_shown = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const double mainMs = MsSinceProcessStart();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TFrameWatchingApplication<QApplication> app(argc, argv);
    const double appMs = MsSinceProcessStart();
    bool stay = false;
    bool lineEdit = false;
    int pixels = 0;
    for (int i = 1; i < argc; ++i) {
        stay = stay || std::strcmp(argv[i], "--stay") == 0;
        lineEdit = lineEdit || std::strcmp(argv[i], "--line-edit") == 0;
        if (std::strcmp(argv[i], "--line-edit-and-pixels") == 0 && i + 1 < argc) {
            lineEdit = true;
            pixels = std::max(0, std::atoi(argv[++i]));
        }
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
    QWidget pair;
    if (pixels > 0) {
        // The line edit above a picture as wide as the calculator's window.
        auto* layout = new QVBoxLayout(&pair);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&field);
        auto* picture = new TFlippingPicture(QSize(840, (pixels + 839) / 840), &pair);
        layout->addWidget(picture);
        QObject::connect(&field, &QLineEdit::textEdited, picture, &TFlippingPicture::Flip);
    }
    QWidget& shown = pixels > 0 ? pair : lineEdit ? static_cast<QWidget&>(field) : window;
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
