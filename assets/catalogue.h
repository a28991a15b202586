#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The catalogue of banknote and coin pictures: one row per denomination, in the order of the
// denomination tables (largest first, Sk then EUR). The generator draws from it, the library
// resolves names with it and the tests check the built pictures against it.

enum class TPictureKind { SkNote, EurNote, Coin };

struct TPictureEntry {
    std::string_view colourName;   // component showing the colour picture, e.g. "S5000"
    std::string_view overlayName;  // component showing its greyed copy, e.g. "k5000"
    TPictureKind kind;
    int width;
    int height;
    std::uint32_t mainColour;    // 0xRRGGBB; a bimetallic coin's centre
    std::uint32_t secondColour;  // band or area of a note, ring of a coin; 0 when there is none
    std::string_view figures;    // the value as printed, e.g. "5000", "50"
    std::string_view unit;       // "Sk", "h", "EURO", "EURO CENT"
    std::string_view words;      // value in words on Sk notes (UTF-8), empty otherwise
};

inline constexpr std::uint32_t kBrass = 0xC9A43E;
inline constexpr std::uint32_t kSilver = 0xC2C5CC;
inline constexpr std::uint32_t kCopper = 0xC26E3A;
inline constexpr std::uint32_t kEuroGold = 0xD6B04A;

inline constexpr std::array<TPictureEntry, 27> kPictures{{
    {"S5000", "k5000", TPictureKind::SkNote, 164, 82, 0xC0773A, 0xB9C65A, "5000", "Sk",
     "päťtisíc korún slovenských"},
    {"S1000", "k1000", TPictureKind::SkNote, 158, 79, 0x8C5BAA, 0, "1000", "Sk",
     "tisíc korún slovenských"},
    {"S500", "k500", TPictureKind::SkNote, 152, 76, 0x8E7B69, 0xCDA23E, "500", "Sk",
     "päťsto korún slovenských"},
    {"S200", "k200", TPictureKind::SkNote, 146, 73, 0x8A9B82, 0x5FA35C, "200", "Sk",
     "dvesto korún slovenských"},
    {"S100", "k100", TPictureKind::SkNote, 140, 70, 0xE98A32, 0xCC3A2A, "100", "Sk",
     "sto korún slovenských"},
    {"S50", "k50", TPictureKind::SkNote, 134, 67, 0x3A9C98, 0, "50", "Sk",
     "päťdesiat korún slovenských"},
    {"S20", "k20", TPictureKind::SkNote, 128, 64, 0x9DBA42, 0, "20", "Sk",
     "dvadsať korún slovenských"},
    {"s10", "k10", TPictureKind::Coin, 53, 53, kBrass, 0, "10", "Sk", ""},
    {"s5", "k5", TPictureKind::Coin, 50, 50, kSilver, 0, "5", "Sk", ""},
    {"s2", "k2", TPictureKind::Coin, 46, 46, kSilver, 0, "2", "Sk", ""},
    {"s1", "k1", TPictureKind::Coin, 42, 42, kBrass, 0, "1", "Sk", ""},
    {"s050", "k05", TPictureKind::Coin, 38, 38, kCopper, 0, "50", "h", ""},

    {"e500", "u500", TPictureKind::EurNote, 160, 82, 0x8E4C92, 0, "500", "EURO", ""},
    {"e200", "u200", TPictureKind::EurNote, 153, 82, 0xE2C044, 0, "200", "EURO", ""},
    {"e100", "u100", TPictureKind::EurNote, 147, 82, 0x4BA463, 0, "100", "EURO", ""},
    {"e50", "u50", TPictureKind::EurNote, 140, 77, 0xEC902E, 0, "50", "EURO", ""},
    {"e20", "u20", TPictureKind::EurNote, 133, 72, 0x4A7CC4, 0, "20", "EURO", ""},
    {"e10", "u10", TPictureKind::EurNote, 127, 67, 0xD4525C, 0, "10", "EURO", ""},
    {"e5", "u5", TPictureKind::EurNote, 120, 62, 0x9C9C9C, 0, "5", "EURO", ""},
    {"e2", "u2", TPictureKind::Coin, 52, 53, kEuroGold, kSilver, "2", "EURO", ""},
    {"e1", "u1", TPictureKind::Coin, 46, 47, kSilver, kEuroGold, "1", "EURO", ""},
    {"e05", "u05", TPictureKind::Coin, 48, 49, kEuroGold, 0, "50", "EURO CENT", ""},
    {"e02", "u02", TPictureKind::Coin, 44, 45, kEuroGold, 0, "20", "EURO CENT", ""},
    {"e01", "u01", TPictureKind::Coin, 40, 41, kEuroGold, 0, "10", "EURO CENT", ""},
    {"e005", "u005", TPictureKind::Coin, 42, 42, kCopper, 0, "5", "EURO CENT", ""},
    {"e002", "u002", TPictureKind::Coin, 38, 38, kCopper, 0, "2", "EURO CENT", ""},
    {"e001", "u001", TPictureKind::Coin, 32, 32, kCopper, 0, "1", "EURO CENT", ""},
}};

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
