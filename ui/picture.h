#pragma once

#include <QPixmap>
#include <QWidget>

// A picture control: shows its picture whole, unscaled and opaque with its top-left pixel at the
// control's top-left corner, and takes the picture's size (auto size). It handles no mouse
// input, so presses and moves over it reach its parent.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // Stores the picture, resizes the control to it (an empty picture keeps the size) and
    // repaints.
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateOpaque();

    QPixmap m_picture;
};
