#include <gtest/gtest.h>

#include <map>

#include "ui/text_fit.h"

namespace {

TEST(FittingPixelSize, LargestSizeThatFitsElseZero) {
    const struct {
        const char* name;
        int room;
        int fullSize;
        int minSize;
        int widthPerPixel;  // the text's width is this times the pixel size
        int expected;
    } rows[] = {
        {"fits_at_full_size", 140, 19, 11, 7, 19},
        {"exactly_the_room", 133, 19, 11, 7, 19},
        {"one_size_smaller", 132, 19, 11, 7, 18},
        {"down_to_the_minimum", 77, 19, 11, 7, 11},
        {"too_wide_at_the_minimum", 76, 19, 11, 7, 0},
        {"minimum_above_full_size", 1000, 9, 11, 7, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FittingPixelSize(row.room, row.fullSize, row.minSize,
                                   [&row](int size) { return size * row.widthPerPixel; }),
                  row.expected);
    }
}

TEST(FittingPixelSize, HintedWidthsThatDoNotShrinkEvenly) {
    // Hinting can make a smaller size as wide as a larger one: the search goes on down.
    const std::map<int, int> widths = {{13, 70}, {12, 64}, {11, 64}, {10, 58}, {9, 52}};
    const auto widthAt = [&widths](int size) { return widths.at(size); };
    EXPECT_EQ(FittingPixelSize(60, 13, 9, widthAt), 10);
    EXPECT_EQ(FittingPixelSize(64, 13, 9, widthAt), 12);
    EXPECT_EQ(FittingPixelSize(51, 13, 9, widthAt), 0);
}

}  // namespace
