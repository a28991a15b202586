#pragma once

#include <QImage>
#include <QWidget>

// Dark pixels in a widget's text area: the fraction of the width where the leftmost and
// rightmost ones are (-1 when there are none). Tells how painted text is aligned.
struct TInk {
    double Left = -1;
    double Right = -1;
};

inline TInk InkOf(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    TInk ink;
    for (int x = 3; x < image.width() - 3; ++x) {
        for (int y = 3; y < image.height() - 3; ++y) {
            if (qGray(image.pixel(x, y)) < 96) {
                const double at = static_cast<double>(x) / image.width();
                ink.Left = ink.Left < 0 ? at : ink.Left;
                ink.Right = at;
                break;
            }
        }
    }
    return ink;
}
