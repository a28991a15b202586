#pragma once

#include <QImage>
#include <QString>

// Writes a picture as PNG with nothing that changes from run to run (no time stamp, no text),
// a fixed pixel density, and the colour type of the image's format. Returns false on failure.
bool SavePng(QImage image, const QString& path);

// Writes a 16-colour indexed picture as a 4-bit Windows bitmap.
bool SaveBmp4(const QImage& image, const QString& path);

// All colour pictures beside their overlays, and the other pictures, on one sheet.
QImage DrawContactSheet();
