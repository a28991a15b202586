#pragma once

#include <QtGlobal>
#include <array>

// What a click on a picture does, in its tooltip and accessible description (UTF-8).
inline constexpr char kPictureClickHintUtf8[] =
    QT_TRANSLATE_NOOP("TPl", "Kliknutím pridáte jeden kus, Shift+kliknutím jeden uberiete");

// The stacking order of the panel's painted components, later over earlier; the amount
// fields, the radio group and the hidden clipboard edit lie above all of them.
// clang-format off
inline constexpr auto kPaintOrder = std::to_array<const char*>({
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
