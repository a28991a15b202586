#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "assets/catalogue.h"

// The pictures shown by picture components, decoded once at build time from the committed PNG
// files: each holds exactly the rows Qt's PNG reader gives for its file, so start-up decodes
// nothing.
struct TAtlasPicture {
    std::string_view name;  // component name, as in the catalogue
    int width;
    int height;
    int bytesPerLine;
    int format;  // a QImage::Format
    const unsigned char* bits;
};

// Every banknote and coin with its overlay, then the plain pictures.
inline constexpr std::size_t kAtlasSize = 2 * kPictures.size() + kPlainPictures.size();

// The same drawings made for screens of twice the density, in twice as many pixels each way:
// every banknote and coin with its overlay, then the plain pictures that are not exact.
inline constexpr std::size_t kAtlas2xSize =
    2 * kPictures.size() +
    static_cast<std::size_t>(std::count_if(kPlainPictures.begin(), kPlainPictures.end(),
                                           [](const TPlainPicture& p) { return !p.exact; }));

// Generated at build time (atlas_packer/main.cpp).
extern const std::array<TAtlasPicture, kAtlasSize> kAtlas;
extern const std::array<TAtlasPicture, kAtlas2xSize> kAtlas2x;

// The picture of the component name drawn for scale 1 or 2; nullptr when there is none.
const TAtlasPicture* FindAtlasPicture(std::string_view name, int scale = 1);
