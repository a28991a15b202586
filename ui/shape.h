#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel outline drawn inside its bounds; used for the grey
// shadows behind the amount fields.
class TShape : public QWidget {
public:
    TShape(QColor fill, QColor outline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
};
