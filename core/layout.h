#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/denominations.h"

// Where the window's components other than the pictures stand, in pixels at 96 dpi relative to
// their panel (the pictures' places are in kSkRows and kEurRows), how their text looks, and the
// order they are painted in. The window and the page are both laid out from here.

inline constexpr int kClientWidth = 840;
inline constexpr int kClientHeight = 628;

// A colour as 0xRRGGBB.
using TRgb = std::uint32_t;
inline constexpr TRgb kSkColour = 0x0000FF;
inline constexpr TRgb kEurColour = 0xFF0000;
inline constexpr TRgb kNavyColour = 0x000080;
inline constexpr TRgb kWhiteColour = 0xFFFFFF;
inline constexpr TRgb kYellowColour = 0xFFFF00;
inline constexpr TRgb kLightYellowColour = 0xFFFF80;
inline constexpr TRgb kSilverColour = 0xC0C0C0;
inline constexpr TRgb kGreyColour = 0x808080;

// The font of a component's text: Tahoma at a pixel size.
struct TFontLook {
    int PixelSize = 11;
    bool Bold = false;
    TRgb Colour = 0x000000;
};

enum class TPanelId { Tiles, Footer };

// One component: its name, panel, box (a width and height of 0 for a label that sizes itself
// to its text) and font.
struct TComponentPlace {
    std::string_view Name;
    TPanelId Panel;
    TBox Box;
    TFontLook Font;
};

// clang-format off
inline constexpr auto kComponentPlaces = std::to_array<TComponentPlace>({
    {"EPanel1", TPanelId::Tiles,  {0, 0, 840, 558},    {}},
    {"Panel1",  TPanelId::Footer, {0, 558, 840, 70},   {13, false, kWhiteColour}},
    {"Label1",  TPanelId::Tiles,  {181, 21, 0, 0},     {19, false, kSkColour}},
    {"Label2",  TPanelId::Tiles,  {616, 21, 0, 0},     {19, false, kEurColour}},
    {"l0",      TPanelId::Tiles,  {25, 224, 69, 16},   {13, false, kSkColour}},
    {"BSk",     TPanelId::Tiles,  {149, 57, 26, 26},   {}},
    {"BEur",    TPanelId::Tiles,  {584, 57, 26, 26},   {}},
    {"Image3",  TPanelId::Tiles,  {130, 190, 440, 10}, {}},
    {"Shape1",  TPanelId::Tiles,  {27, 20, 148, 31},   {}},
    {"Shape2",  TPanelId::Tiles,  {462, 20, 148, 31},  {}},
    {"ESk",     TPanelId::Tiles,  {25, 18, 148, 31},   {19, false, kSkColour}},
    {"EEur",    TPanelId::Tiles,  {460, 18, 148, 31},  {19, false, kEurColour}},
    {"RG",      TPanelId::Tiles,  {25, 117, 148, 47},  {11, false, 0x000000}},
    {"EClip",   TPanelId::Tiles,  {25, 170, 64, 21},   {}},
    {"Image1",  TPanelId::Footer, {8, 8, 55, 55},      {}},
    {"Image2",  TPanelId::Footer, {299, 10, 66, 55},   {}},
    {"Label3",  TPanelId::Footer, {82, 11, 0, 0},      {16, false, kWhiteColour}},
    {"LL",      TPanelId::Footer, {82, 38, 0, 0},      {16, true, kYellowColour}},
    {"Label4",  TPanelId::Footer, {386, 10, 0, 0},     {13, true, kLightYellowColour}},
    {"Label5",  TPanelId::Footer, {386, 28, 0, 0},     {13, true, kLightYellowColour}},
    {"Label6",  TPanelId::Footer, {386, 46, 0, 0},     {13, true, kLightYellowColour}},
    {"Label7",  TPanelId::Footer, {459, 10, 0, 0},     {13, false, kWhiteColour}},
    {"Label8",  TPanelId::Footer, {459, 28, 0, 0},     {13, false, kWhiteColour}},
    {"Label9",  TPanelId::Footer, {459, 46, 0, 0},     {13, false, kWhiteColour}},
});
// clang-format on

// The place of the component called name; a name not in the table is a fault of the caller,
// which a constant expression refuses to compile.
constexpr const TComponentPlace& PlaceOf(std::string_view name) {
    for (const TComponentPlace& place : kComponentPlaces) {
        if (place.Name == name) {
            return place;
        }
    }
    throw "no such component";
}

// The count labels' font: bold, in the side's colour.
inline constexpr TFontLook kSkCountFont{13, true, kSkColour};
inline constexpr TFontLook kEurCountFont{13, true, kEurColour};

// The stacking order of the panel's painted components, later over earlier; the amount
// fields, the radio group and the hidden clipboard edit lie above all of them.
// clang-format off
inline constexpr auto kPaintOrder = std::to_array<std::string_view>({
    "S20", "S50", "S100", "S200", "S500", "S5000", "S1000",
    "e5", "e10", "e20", "e50", "e100", "e200", "e500",
    "u5", "u10", "u20", "u50", "u100", "u200", "u500",
    "k20", "k50", "k100", "k200", "k500", "k1000", "k5000",
    "Label1", "s050", "s1", "s2", "s5", "s10",
    "Label2", "e005", "e01", "e02", "e05", "e2", "e001", "e002", "e1",
    "l7", "l6", "l5", "l4", "l3", "l2", "l1",
    "le7", "le6", "le5", "le4", "le3", "le2", "le1",
    "l12", "l11", "l10", "l9", "l8",
    "le15", "le14", "le13", "le12", "le11", "le10", "le9", "le8",
    "k05", "k1", "k2", "k5", "k10",
    "u001", "u002", "u005", "u01", "u02", "u05", "u1", "u2",
    "l0", "BSk", "BEur", "Image3", "Shape1", "Shape2",
    "ESk", "EEur", "RG", "EClip",
});
// clang-format on
