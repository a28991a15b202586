#pragma once

#include <QPixmap>
#include <QWidget>

// A picture control: shows its picture whole, unscaled and opaque with its top-left pixel at the
// control's top-left corner, and takes the picture's size (auto size) in device-independent
// pixels, so a picture made for a denser screen keeps the control's place and size. It handles
// no mouse input, so presses and moves over it reach its parent.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // Stores the picture, resizes the control to it (an empty picture keeps the size) and
    // repaints.
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return m_picture; }

    QSize sizeHint() const override;

    // The size a picture takes on screen, in device-independent pixels.
    static QSize LayoutSize(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateOpaque();

    QPixmap m_picture;
};
