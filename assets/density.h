#pragma once

// How a built-in picture is prepared for a screen of a given device pixel ratio (device pixels
// per unit of the window's layout). The window's layout never changes; only how many pixels
// each picture has does.
struct TDensityPick {
    int drawing;     // the stored drawing to start from: 1 (the catalogue's) or 2 (twice as dense)
    double ratio;    // the device pixel ratio the prepared picture carries
    int pixelWidth;  // its size in device pixels
    int pixelHeight;
    bool resample;  // the stored drawing is scaled to that size first
};

// A drawn picture (banknote, coin, overlay, footer picture) of width x height: a ratio of 1 or
// less, or one that is no finite positive number, gets the catalogue's drawing as it is; ratio 2
// the drawing for twice the density as it is; any other ratio that drawing scaled smoothly to
// the nearest whole number of pixels, so that the screen shows it pixel for pixel. Ratios above
// 8 are made for 8.
TDensityPick PickDrawn(double ratio, int width, int height);

// A picture given pixel for pixel (the background tile, the copy glyph): its own pixels, each
// repeated to cover the nearest whole number of device pixels without blending; a ratio of 1
// or less as it is.
TDensityPick PickExact(double ratio, int width, int height);

// Ratios this close to a whole number count as that number: a screen of 192 dots per inch
// reports 2 give or take rounding.
inline constexpr double kRatioTolerance = 1e-3;
