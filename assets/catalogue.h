#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/denominations.h"

// The catalogue of banknote and coin pictures: one row per denomination, in the order of the
// denomination tables (largest first, Sk then EUR), with the names and kind those tables give.
// The generator draws from it, the library resolves names with it and the tests check the
// built pictures against it.

enum class TPictureKind { SkNote, EurNote, Coin };

// How one denomination's picture is drawn.
struct TPictureDrawing {
    int width;
    int height;
    std::uint32_t mainColour;    // 0xRRGGBB; a bimetallic coin's centre
    std::uint32_t secondColour;  // band or area of a note, ring of a coin; 0 when there is none
    std::string_view figures;    // the value as printed, e.g. "5000", "50"
    std::string_view unit;       // "Sk", "h", "EURO", "EURO CENT"
    std::string_view words;      // value in words on Sk notes (UTF-8), empty otherwise
};

struct TPictureEntry : TPictureDrawing {
    std::string_view colourName;   // component showing the colour picture, e.g. "S5000"
    std::string_view overlayName;  // component showing its greyed copy, e.g. "k5000"
    TPictureKind kind;
};

inline constexpr std::uint32_t kBrass = 0xC9A43E;
inline constexpr std::uint32_t kSilver = 0xC2C5CC;
inline constexpr std::uint32_t kCopper = 0xC26E3A;
inline constexpr std::uint32_t kEuroGold = 0xD6B04A;

// In the order of kSkRows and kEurRows.
inline constexpr auto kSkDrawings = std::to_array<TPictureDrawing>({
    {164, 82, 0xC0773A, 0xB9C65A, "5000", "Sk", "päťtisíc korún slovenských"},
    {158, 79, 0x8C5BAA, 0, "1000", "Sk", "tisíc korún slovenských"},
    {152, 76, 0x8E7B69, 0xCDA23E, "500", "Sk", "päťsto korún slovenských"},
    {146, 73, 0x8A9B82, 0x5FA35C, "200", "Sk", "dvesto korún slovenských"},
    {140, 70, 0xE98A32, 0xCC3A2A, "100", "Sk", "sto korún slovenských"},
    {134, 67, 0x3A9C98, 0, "50", "Sk", "päťdesiat korún slovenských"},
    {128, 64, 0x9DBA42, 0, "20", "Sk", "dvadsať korún slovenských"},
    {53, 53, kBrass, 0, "10", "Sk", ""},
    {50, 50, kSilver, 0, "5", "Sk", ""},
    {46, 46, kSilver, 0, "2", "Sk", ""},
    {42, 42, kBrass, 0, "1", "Sk", ""},
    {38, 38, kCopper, 0, "50", "h", ""},
});
inline constexpr auto kEurDrawings = std::to_array<TPictureDrawing>({
    {160, 82, 0x8E4C92, 0, "500", "EURO", ""},
    {153, 82, 0xE2C044, 0, "200", "EURO", ""},
    {147, 82, 0x4BA463, 0, "100", "EURO", ""},
    {140, 77, 0xEC902E, 0, "50", "EURO", ""},
    {133, 72, 0x4A7CC4, 0, "20", "EURO", ""},
    {127, 67, 0xD4525C, 0, "10", "EURO", ""},
    {120, 62, 0x9C9C9C, 0, "5", "EURO", ""},
    {52, 53, kEuroGold, kSilver, "2", "EURO", ""},
    {46, 47, kSilver, kEuroGold, "1", "EURO", ""},
    {48, 49, kEuroGold, 0, "50", "EURO CENT", ""},
    {44, 45, kEuroGold, 0, "20", "EURO CENT", ""},
    {40, 41, kEuroGold, 0, "10", "EURO CENT", ""},
    {42, 42, kCopper, 0, "5", "EURO CENT", ""},
    {38, 38, kCopper, 0, "2", "EURO CENT", ""},
    {32, 32, kCopper, 0, "1", "EURO CENT", ""},
});
static_assert(kSkDrawings.size() == kSkRows.size() && kEurDrawings.size() == kEurRows.size());

inline constexpr auto kPictures = [] {
    std::array<TPictureEntry, kSkRows.size() + kEurRows.size()> pictures{};
    std::size_t i = 0;
    auto add = [&](const auto& rows, const auto& drawings, TPictureKind noteKind) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            pictures[i++] = {drawings[row], rows[row].Picture, rows[row].Overlay,
                             rows[row].Kind == TPieceKind::Note ? noteKind : TPictureKind::Coin};
        }
    };
    add(kSkRows, kSkDrawings, TPictureKind::SkNote);
    add(kEurRows, kEurDrawings, TPictureKind::EurNote);
    return pictures;
}();

// How strongly an overlay keeps the luminance of its colour picture: grey = 255 - k * (255 - Y).
inline constexpr double kOverlayStrength = 0.29;

// The other pictures shown by picture components, stored beside the banknotes and coins.
struct TPlainPicture {
    std::string_view name;
    int width;
    int height;
    bool greyscale;
    // Given pixel for pixel: denser screens get those pixels scaled without blur instead of a
    // drawing of their own.
    bool exact;
};

inline constexpr std::array<TPlainPicture, 3> kPlainPictures{{
    {"Image3", 440, 10, true, true},   // background tile
    {"Image1", 55, 55, false, false},  // footer logo
    {"Image2", 66, 55, false, false},  // footer keyboard picture
}};

// Resource folder and file names shared by the library and the generator.
inline constexpr std::string_view kPictureFolder = "pictures";
inline constexpr std::string_view kGlyphFile = "copy.bmp";
// Subfolder of the picture folder with the drawings for screens of twice the density, under
// the same file names.
inline constexpr std::string_view kDoubleDensityFolder = "2x";
inline constexpr std::array<int, 3> kIconSizes{16, 32, 64};
// The desktop icons, in hicolor/<N>x<N>; assets/CMakeLists.txt reads this list for the
// installation and the package test.
inline constexpr std::array<int, 10> kDesktopIconSizes{16, 22, 24, 32, 48, 64, 96, 128, 256, 512};

// Looks a picture up by the name of either of its components; nullptr when there is none.
constexpr const TPictureEntry* FindPicture(std::string_view name) {
    for (const TPictureEntry& entry : kPictures) {
        if (entry.colourName == name || entry.overlayName == name) {
            return &entry;
        }
    }
    return nullptr;
}
