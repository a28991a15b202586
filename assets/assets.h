#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The built-in pictures, by the name of the component that shows them ("S5000", "k5000",
// "e001", "Image3", "Image1", ...).
QPixmap AssetPixmap(const QString& name);

// The copy buttons' glyph, its silver pixels made transparent.
QPixmap CopyGlyph();

// The program's icon.
QIcon AppIcon();
