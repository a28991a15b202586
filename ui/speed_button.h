#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>
#include <functional>

// A raised tool button with a glyph and a hint shown as its tooltip. It never takes the
// keyboard focus, so pressing it leaves the focus where it was. Sunken while the mouse is down
// on it; OnClick is raised when the button is released over it, and at once by its shortcut
// (setShortcut), which leaves the focus where it was too.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    QPixmap Glyph() const { return m_glyph; }
    // The glyph's transparent pixels show the button face.
    void SetGlyph(const QPixmap& glyph);

    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint) { setToolTip(hint); }

    QSize sizeHint() const override;

    std::function<void(TSpeedButton*)> OnClick;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_glyph;
};
