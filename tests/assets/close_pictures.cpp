// close_pictures GENERATED COMMITTED FILE...: whether each picture file under GENERATED shows
// what the one of the same name under COMMITTED shows, within the drawing differences of
// another processor; prints how far apart each pair is, and exits 1 if any is too far.
//
// The committed pictures are drawn on x86-64, where the generator reproduces them byte for
// byte. Elsewhere Qt's raster engine takes other code paths (NEON instead of SSE blending, fused
// multiply-adds in the rasteriser's edge arithmetic), so antialiased edge pixels come out a few
// levels apart. Measured with Debian 12 on arm64: 47 of the 127 files differ, in at most 0.3 %
// of a picture's pixels and by at most 10 levels; on armhf 3 files, by 1 level. The limits
// below allow three times that share and a few isolated pixels more, and no more: a picture the
// generator now draws differently (another colour, a moved line, a changed digit) or a stale
// committed file changes many pixels by far more.
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A pixel differs when any channel does, and is far off when one differs by more than
// kNearLevels. Per picture at most kDifferentShare of the pixels differ, and at most kFarPixels
// of them are far off (an edge that falls on the other side of a sample point).
constexpr int kNearLevels = 12;
constexpr double kDifferentShare = 0.01;
constexpr long kFarPixels = 4;

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

bool Close(const QString& name, const QString& generatedPath, const QString& committedPath) {
    const QImage generated(generatedPath);
    const QImage committed(committedPath);
    const QByteArray label = name.toUtf8();
    if (generated.isNull() || committed.isNull()) {
        std::printf("%s: not a picture that can be read\n", label.constData());
        return false;
    }
    if (generated.size() != committed.size() || generated.format() != committed.format()) {
        std::printf("%s: size or pixel format differs\n", label.constData());
        return false;
    }
    const QImage a = generated.convertToFormat(QImage::Format_ARGB32);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
    long different = 0;
    long far = 0;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int distance = ChannelDistance(a.pixel(x, y), b.pixel(x, y));
            different += distance > 0 ? 1 : 0;
            far += distance > kNearLevels ? 1 : 0;
            largest = std::max(largest, distance);
        }
    }
    const long pixels = static_cast<long>(a.width()) * a.height();
    const bool close =
        static_cast<double>(different) <= kDifferentShare * static_cast<double>(pixels) &&
        far <= kFarPixels;
    std::printf(
        "%s: %ld of %ld pixels differ, at most by %d levels, %ld by more than %d "
        "(allowed: %ld)%s\n",
        label.constData(), different, pixels, largest, far, kNearLevels, kFarPixels,
        close ? "" : ": too far apart");
    return close;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: close_pictures GENERATED COMMITTED FILE...\n");
        return 2;
    }
    const QString generated = QString::fromLocal8Bit(argv[1]);
    const QString committed = QString::fromLocal8Bit(argv[2]);
    bool allClose = true;
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        allClose = Close(name, generated + u'/' + name, committed + u'/' + name) && allClose;
    }
    return allClose ? 0 : 1;
}
