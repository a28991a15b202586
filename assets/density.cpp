#include "assets/density.h"

#include <algorithm>
#include <cmath>

namespace {

bool Near(double ratio, double whole) {
    return std::abs(ratio - whole) <= kRatioTolerance;
}

// Ratios at or below one, and garbage, show the catalogue's pixels unchanged.
bool Plain(double ratio) {
    return !std::isfinite(ratio) || ratio <= 1 || Near(ratio, 1);
}

// Pictures are made for at most this ratio; a denser screen scales them up when drawing, which
// keeps the pixel counts (and the memory) bounded whatever ratio a platform reports.
constexpr double kMaxRatio = 8;

int Pixels(int size, double ratio) {
    return static_cast<int>(std::lround(size * ratio));
}

}  // namespace

TDensityPick PickDrawn(double ratio, int width, int height) {
    if (Plain(ratio)) {
        return {1, 1.0, width, height, false};
    }
    if (Near(ratio, 2)) {
        return {2, 2.0, 2 * width, 2 * height, false};
    }
    ratio = std::min(ratio, kMaxRatio);
    return {2, ratio, Pixels(width, ratio), Pixels(height, ratio), true};
}

TDensityPick PickExact(double ratio, int width, int height) {
    if (Plain(ratio)) {
        return {1, 1.0, width, height, false};
    }
    ratio = std::min(ratio, kMaxRatio);
    return {1, ratio, Pixels(width, ratio), Pixels(height, ratio), true};
}
