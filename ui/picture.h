#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QPainter;

class TImage;

// Qt's raster engine hands a copy of about a hundred lines or more to its thread pool; for what a
// repaint copies, waking the pool costs more than the copy, so pictures are drawn in stripes of
// at most this many lines on the screen.
inline constexpr int kStripeLines = 64;

// A parent that paints the pictures placed on it itself, as a form paints its graphic controls
// in one pass: such a picture takes no paint event of its own and tells its host which area to
// repaint, so that the host can repaint neighbouring changes as one area.
class TPictureHost {
public:
    // area is in the host's coordinates.
    virtual void RepaintPictureArea(const QRect& area) = 0;
    // picture shows another picture now; before is where it lay until then.
    virtual void PictureReplaced(TImage* picture, const QRect& before) = 0;

protected:
    ~TPictureHost() = default;
};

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

    // The picture is opaque and fills the whole control, so nothing beneath it shows.
    bool CoversItsPlace() const { return m_covers; }
    // The host that paints this picture: its parent, when that is one.
    TPictureHost* Host() const { return m_host; }
    // Paints the part of the picture within area, at its place in the parent's coordinates, as
    // its host does.
    void PaintInParent(QPainter& painter, const QRect& area);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateOpaque();
    void FindHost();
    // The picture in the screen's format.
    const QPixmap& Painted();

    QPixmap m_picture;
    // The picture in the screen's format, made when it is first painted (see paintEvent).
    QPixmap m_painted;
    TPictureHost* m_host = nullptr;
    bool m_covers = false;
    bool m_clickPending = false;
};
