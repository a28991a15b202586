// close_pictures GENERATED COMMITTED FILE...: whether each picture file under GENERATED shows
// what the one of the same name under COMMITTED shows, within the drawing differences of
// another processor; prints how far apart each pair is, and exits 1 if any is too far.
//
// The committed pictures are drawn on x86-64, where the generator reproduces them byte for
// byte. Elsewhere Qt's raster engine takes other code paths (NEON instead of SSE blending, fused
// multiply-adds in the rasteriser's edge arithmetic), so antialiased edge pixels come out a few
// levels apart, and where an edge falls on the other side of a sample point when an icon is
// scaled down a pixel can differ by much more. None of this moves an edge by a pixel or changes
// a colour: a picture that the generator now draws differently (a new colour, another shape,
// stale committed files) changes far more pixels than these limits allow.
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A pixel differs when any channel does; a pixel "far" off differs by more than kNearLevels.
constexpr int kNearLevels = 16;
// Per picture: at most this share of its pixels differ at all, and at most kFarPixels of them,
// or kFarShare of all pixels in a large picture, are far off.
constexpr double kDifferentShare = 0.05;
constexpr int kFarPixels = 4;
constexpr double kFarShare = 0.005;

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
    const long allowedFar = std::max(static_cast<long>(kFarPixels),
                                     static_cast<long>(kFarShare * static_cast<double>(pixels)));
    const bool close =
        static_cast<double>(different) <= kDifferentShare * static_cast<double>(pixels) &&
        far <= allowedFar;
    std::printf(
        "%s: %ld of %ld pixels differ, at most by %d levels, %ld by more than %d "
        "(allowed: %ld)%s\n",
        label.constData(), different, pixels, largest, far, kNearLevels, allowedFar,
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
