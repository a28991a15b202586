#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The built-in pictures, by the name of the component that shows them ("S5000", "k5000",
// "e001", "Image3", "Image1", ...), made for a screen of the given device pixel ratio: the
// pixmap carries that ratio and always the catalogue's size in device-independent pixels.
QPixmap AssetPixmap(const QString& name, qreal devicePixelRatio = 1);

// The copy buttons' glyph, its silver pixels made transparent, for the given ratio.
QPixmap CopyGlyph(qreal devicePixelRatio = 1);

// The program's icon.
QIcon AppIcon();
