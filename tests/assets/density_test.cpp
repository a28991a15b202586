/*
 * Checks the arithmetic that turns a screen ratio and a layout size into a choice of stored
 * drawing, a final pixel size and whether resampling is needed. PickDrawn may choose between a 1x
 * and a 2x drawing, while PickExact stays with the 1x pixels. Both table tests pass their rows
 * through ExpectPick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "assets/density.h"

namespace {

struct TPickCase {
    const char* meaning;
    double ratio;
    int width;
    int height;
    TDensityPick expected;
};

// Compares field by field, so a failure shows which part of the pick is wrong. The failing line is
// in here, so the caller's SCOPED_TRACE is what tells the cases apart.
void ExpectPick(const TDensityPick& actual, const TDensityPick& expected) {
    EXPECT_EQ(actual.drawing, expected.drawing);
    EXPECT_DOUBLE_EQ(actual.ratio, expected.ratio);
    EXPECT_EQ(actual.pixelWidth, expected.pixelWidth);
    EXPECT_EQ(actual.pixelHeight, expected.pixelHeight);
    EXPECT_EQ(actual.resample, expected.resample);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(PickDrawn, EachRatioGetsItsDrawingInWholePixels) {
    // At 1.25 the size 164 by 82 becomes 205 by 102.5, rounded to 103. A ratio within rounding
    // noise of 1 or 2 snaps to it and needs no resampling: 1.9996 turns 53 into 106. A huge finite
    // ratio is capped at 8, but infinity, like NaN, zero and negative values, falls back to 1.
    const TPickCase cases[] = {
        {"100 %: the catalogue's pixels", 1.0, 164, 82, {1, 1.0, 164, 82, false}},
        {"rounding noise around 100 %", 1.0004, 164, 82, {1, 1.0, 164, 82, false}},
        {"below 100 %: scaled when drawn", 0.75, 164, 82, {1, 1.0, 164, 82, false}},
        {"200 %: the 2x drawing as stored", 2.0, 164, 82, {2, 2.0, 328, 164, false}},
        {"192 dpi reported a little off 2", 1.9996, 53, 53, {2, 2.0, 106, 106, false}},
        {"125 %: 2x scaled down", 1.25, 164, 82, {2, 1.25, 205, 103, true}},
        {"150 % of an odd size rounds half up", 1.5, 53, 53, {2, 1.5, 80, 80, true}},
        {"175 %", 1.75, 46, 47, {2, 1.75, 81, 82, true}},
        {"300 %: 2x scaled up", 3.0, 32, 32, {2, 3.0, 96, 96, true}},
        {"absurd ratio made for 8", 1e9, 32, 32, {2, 8.0, 256, 256, true}},
        {"zero", 0.0, 32, 32, {1, 1.0, 32, 32, false}},
        {"negative", -2.0, 32, 32, {1, 1.0, 32, 32, false}},
        {"not a number", kNaN, 32, 32, {1, 1.0, 32, 32, false}},
        {"infinite", kInfinity, 32, 32, {1, 1.0, 32, 32, false}},
    };
    for (const TPickCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        ExpectPick(PickDrawn(c.ratio, c.width, c.height), c.expected);
    }
}

TEST(PickExact, AlwaysFromTheGivenPixels) {
    // Even at exactly 2 the drawing stays 1 and resample is true, unlike in PickDrawn: 440 by 10
    // has to be enlarged to 880 by 20.
    const TPickCase cases[] = {
        {"100 %", 1.0, 440, 10, {1, 1.0, 440, 10, false}},
        {"200 %", 2.0, 440, 10, {1, 2.0, 880, 20, true}},
        {"150 %", 1.5, 440, 10, {1, 1.5, 660, 15, true}},
        {"glyph at 125 %", 1.25, 16, 16, {1, 1.25, 20, 20, true}},
        {"300 %", 3.0, 16, 16, {1, 3.0, 48, 48, true}},
        {"not a number", kNaN, 16, 16, {1, 1.0, 16, 16, false}},
    };
    for (const TPickCase& c : cases) {
        SCOPED_TRACE(c.meaning);
        ExpectPick(PickExact(c.ratio, c.width, c.height), c.expected);
    }
}

}  // namespace
