/*
 * Writes finished images to disk, PNG through Qt's image writer and the 4-bit bitmap from bytes
 * put together in memory. Both savers print a warning and return false on failure, so the caller
 * decides whether to go on.
 */
#include "assets/generator/files.h"

#include <QFile>
#include <QImageWriter>

#include <cstdint>
#include <vector>

namespace {

// The pixel density the pictures carry (72 dots per inch).
constexpr int kDotsPerMetre = 2834;

// Appends the low byte first: 118 in 4 bytes gives 0x76, 0, 0, 0. At most 4 bytes may be asked
// for, since a 32-bit value cannot be shifted further.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

bool SavePng(QImage image, const QString& path) {
    // The image was passed by value, so the caller's density stays as it was.
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool SaveBmp4(const QImage& image, const QString& path) {
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // Half the width, rounded up to a multiple of four as the format demands: 16 pixels take 8
    // bytes, 20 take 12.
    const std::uint32_t rowBytes = (width / 2 + 3) / 4 * 4;
    // File header, info header and 16 palette entries make 118 bytes, which is also the offset of
    // the pixels.
    const std::uint32_t headerBytes = 14 + 40 + 16 * 4;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, headerBytes + rowBytes * height, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, headerBytes, 4);
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, width, 4);
    // A positive height tells readers that the rows are stored bottom up, so it must agree with
    // the loop below.
    PutLittleEndian(out, height, 4);
    PutLittleEndian(out, 1, 2);  // planes
    PutLittleEndian(out, 4, 2);  // bits per pixel
    PutLittleEndian(out, 0, 4);  // no compression
    PutLittleEndian(out, rowBytes * height, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 0, 4);
    // Exactly 16 entries are written, black where the image has fewer colours, because the pixel
    // offset counts on them.
    for (int i = 0; i < 16; ++i) {
        const QRgb colour = i < image.colorCount() ? image.color(i) : 0;
        out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
        out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
        out.push_back(static_cast<std::uint8_t>(qRed(colour)));
        out.push_back(0);
    }
    // Rows bottom up, two pixels a byte, the left one in the high half.
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* line = image.constScanLine(y);
        std::uint32_t written = 0;
        for (int x = 0; x < image.width(); x += 2) {
            const int right = x + 1 < image.width() ? line[x + 1] : 0;
            // Expects one index per byte and keeps its low four bits: indices 7 and 0 give 0x70.
            out.push_back(static_cast<std::uint8_t>(((line[x] & 0x0F) << 4) | (right & 0x0F)));
            ++written;
        }
        for (; written < rowBytes; ++written) {
            out.push_back(0);
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size())) !=
            static_cast<qint64>(out.size())) {
        qWarning("cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}
