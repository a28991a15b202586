#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <functional>
#include <vector>

#include "ui/picture.h"
#include "ui/tiling.h"

// A panel whose background is the picture of another control (BackImage) repeated edge to edge.
// When a form owns the panel the grid is laid out in the form's client area (unless AbsoluteShow),
// so the pattern does not depend on where the panel sits and runs on across neighbouring panels.
// A caption is written centred over the tiles. Without a usable picture it paints as a plain panel:
// background colour, frame, caption placed by CaptionAlignment. Children paint over the tiles.
// The panel paints the pictures placed on it itself, in their stacking order, below its other
// children (as a form paints its graphic controls); changes close to one another are repainted
// as one rectangle.
//
// The pointer's way over the panel is reported as one control at a time: moving from the bare
// panel onto a child raises onMouseleave then onMouseenter, as does moving back. Releasing the left
// button after pressing it on the panel (or on a child that leaves the mouse to it) raises
// onNCMouseMove once. Unassigned handlers are skipped; each is called with the panel.
//
// The panel takes the keyboard focus only when given it (setFocus): a click leaves the focus where
// it is, and Tab never stops on it.
class TEPanel : public QFrame, public TPictureHost {
    Q_OBJECT

public:
    explicit TEPanel(QWidget* parent = nullptr);

    TTileAlignMent TileAlignment() const { return m_tileAlignment; }
    // Repaints only when the alignment changes.
    void SetTileAlignment(TTileAlignMent alignment);

    // The control whose picture is tiled; not owned. Null once that control is destroyed.
    TImage* BackImage() const { return m_backImage; }
    // Always repaints, also when image is the control already set.
    void SetBackImage(TImage* image);

    bool AbsoluteShow() const { return m_absoluteShow; }
    // Lays the grid from the panel's own origin; shows at the next repaint (no repaint here).
    void SetAbsoluteShow(bool absoluteShow) { m_absoluteShow = absoluteShow; }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // Where the caption goes on a plain panel (centred by default); a tiled panel always
    // centres it.
    Qt::Alignment CaptionAlignment() const { return m_captionAlignment; }
    void SetCaptionAlignment(Qt::Alignment alignment);

    // The form in whose client area the grid is laid out: by default the panel's top-level
    // window, none when the panel is itself top-level. SetOwnerForm makes it explicit; nullptr
    // means the panel is not owned by a form.
    QWidget* OwnerForm() const;
    void SetOwnerForm(QWidget* form);

    // The grid a repaint lays now; empty when the panel paints as a plain panel.
    TTileGrid TileGrid() const;

    void RepaintPictureArea(const QRect& area) override;
    void PictureReplaced(TImage* picture, const QRect& before) override;

    std::function<void(TEPanel*)> onMouseenter;
    std::function<void(TEPanel*)> onMouseleave;
    std::function<void(TEPanel*)> onNCMouseMove;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool HasUsablePicture() const;
    // Tiles without transparency cover the whole panel, so nothing beneath it is painted.
    void UpdateOpaque();
    void PaintPlain(QPainter& painter);
    void PaintTiles(QPainter& painter, const QRect& piece);
    // The direct child under pos, or the panel itself when pos is on its bare area.
    const QObject* ControlAt(QPoint pos) const;
    // Moves the pointer's control to control (nullptr: off the panel), raising leave and enter.
    void PointerOver(const QObject* control);
    void Raise(const std::function<void(TEPanel*)>& handler);

    TTileAlignMent m_tileAlignment = TTileAlignMent::taTopLeft;
    QPointer<TImage> m_backImage;
    bool m_absoluteShow = false;
    QString m_caption;
    Qt::Alignment m_captionAlignment = Qt::AlignCenter;
    bool m_ownerSet = false;
    QPointer<QWidget> m_ownerForm;
    // Compared only, never followed: the control the pointer is over.
    const QObject* m_pointerOver = nullptr;
    bool m_leftPressed = false;
    // The areas asked for since the last repaint, each the union of changes close together.
    std::vector<QRect> m_pendingAreas;
    // A few rows of tiles as wide as the panel, for the grid and tile they were made of.
    QPixmap m_band;
    TTileGrid m_bandGrid;
    qint64 m_bandTile = 0;
};
