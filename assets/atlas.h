#pragma once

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

// Generated at build time (atlas_packer/main.cpp).
extern const std::array<TAtlasPicture, kAtlasSize> kAtlas;

// The picture of the component name; nullptr when there is none.
const TAtlasPicture* FindAtlasPicture(std::string_view name);
