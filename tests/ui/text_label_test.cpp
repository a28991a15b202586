#include "ui/text_label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <memory>

namespace {

struct TLook {
    int PixelSize;
    bool Bold;
};

// A label as the window makes it, white on navy so that every antialiased edge shows.
template <class TLabel>
std::unique_ptr<QLabel> MakeLabel(const QString& text, TLook look) {
    auto label = std::make_unique<TLabel>(text);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(look.PixelSize);
    font.setBold(look.Bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

// The label drawn at a device pixel ratio (2 for a 200 % screen).
QImage Drawn(QLabel& label, qreal ratio) {
    QImage image(label.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    label.render(&image);
    return image;
}

// How many pixels of the two labels differ at a device pixel ratio; -1 when their sizes do.
int DifferingPixels(QLabel& label, QLabel& reference, qreal ratio) {
    const QImage a = Drawn(label, ratio);
    const QImage b = Drawn(reference, ratio);
    if (a.size() != b.size()) {
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

// QLabel itself is the reference: the same sizes, and the same pixels wherever the label stands.
TEST(TTextLabel, SizesAndDrawsAsQLabel) {
    const Qt::Alignment middle = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment bottom = Qt::AlignLeft | Qt::AlignBottom;
    const struct {
        const char* name;
        const char* text;
        TLook look;
        Qt::Alignment alignment;
        QSize size;  // empty: the label sizes itself
    } rows[] = {
        {"product_name_bold", "Skladník", {13, true}, middle, {}},
        {"description", "- pokladničná kniha v korunách aj v eurách", {13, false}, middle, {}},
        {"web_address", "https://varnel.example.org", {16, true}, middle, {}},
        {"author_line", "© 2008 Varnel software", {16, false}, middle, {}},
        {"caption", "EUR", {19, false}, middle, {}},
        {"spaces_at_both_ends", "  Sk  ", {19, false}, middle, {}},
        {"taller_box_centred", "Mzdár", {13, true}, middle, {80, 31}},
        {"taller_box_at_the_top", "Mzdár", {13, true}, top, {80, 31}},
        {"taller_box_at_the_bottom", "Mzdár", {13, true}, bottom, {80, 31}},
        {"box_too_small_clips", "pokladničná kniha", {13, false}, middle, {40, 9}},
        // Left to QLabel: right alignment, a mnemonic, a line break.
        {"right_aligned", "1x", {13, true}, Qt::AlignRight | Qt::AlignTop, {60, 16}},
        {"ampersand", "Mzdy & odvody", {13, false}, middle, {}},
        {"two_lines", "sklad\nfaktúry", {13, false}, middle, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = QString::fromUtf8(row.text);
        const auto reference = MakeLabel<QLabel>(text, row.look);
        const auto label = MakeLabel<TTextLabel>(text, row.look);
        for (QLabel* each : {reference.get(), label.get()}) {
            each->setAlignment(row.alignment);
            if (row.size.isEmpty()) {
                each->adjustSize();
            } else {
                each->resize(row.size);
            }
        }
        EXPECT_EQ(label->sizeHint(), reference->sizeHint());
        EXPECT_EQ(label->minimumSizeHint(), reference->minimumSizeHint());
        EXPECT_EQ(label->size(), reference->size());
        for (const qreal ratio : {1.0, 2.0}) {
            EXPECT_EQ(DifferingPixels(*label, *reference, ratio), 0) << "at ratio " << ratio;
        }
    }
}

TEST(TTextLabel, FollowsANewTextAndFont) {
    const auto reference = MakeLabel<QLabel>(QStringLiteral("Sk"), {19, false});
    const auto label = MakeLabel<TTextLabel>(QStringLiteral("Sk"), {19, false});
    label->adjustSize();
    // Drawn once, so that the line it keeps is the old one.
    Drawn(*label, 1);
    QFont bold = label->font();
    bold.setBold(true);
    for (QLabel* each : {reference.get(), label.get()}) {
        each->setText(QStringLiteral("EUR"));
        each->setFont(bold);
        each->adjustSize();
    }
    EXPECT_EQ(label->size(), reference->size());
    EXPECT_EQ(DifferingPixels(*label, *reference, 1), 0);
}

// A style sheet on the panel gives a label its font only when the label is polished, which
// measuring it does first.
TEST(TTextLabel, MeasuresInTheFontPolishingGivesIt) {
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("QLabel { font: bold 21px \"DejaVu Sans\"; }"));
    auto* reference = new QLabel(QStringLiteral("Pokladňa"), &panel);
    auto* label = new TTextLabel(QStringLiteral("Pokladňa"), &panel);
    EXPECT_EQ(label->sizeHint(), reference->sizeHint());
    label->adjustSize();
    reference->adjustSize();
    EXPECT_EQ(DifferingPixels(*label, *reference, 1), 0);
}

}  // namespace
