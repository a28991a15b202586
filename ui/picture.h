#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// A picture control: shows its picture whole, unscaled and opaque with its top-left pixel at the
// control's top-left corner, and takes the picture's size (auto size) in device-independent
// pixels, so a picture made for a denser screen keeps the control's place and size. Without
// OnClick it handles no mouse input, so presses and moves over it reach its parent.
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

    // A left button press and release inside the picture, with the modifiers held at the
    // release; each press of a double click counts. Assigning it takes the mouse from the parent.
    std::function<void(TImage*, Qt::KeyboardModifiers)> OnClick;
    // Raises OnClick as a click with modifiers does (for keyboard and assistive use).
    void Click(Qt::KeyboardModifiers modifiers = Qt::NoModifier);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateOpaque();

    QPixmap m_picture;
    // The picture in the screen's format, made when it is first painted (see paintEvent).
    QPixmap m_painted;
    bool m_clickPending = false;
};
