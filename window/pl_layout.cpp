/*
 * Fixed tables that place each banknote and coin in the window, one row per denomination, from the
 * largest face value to the smallest. A row holds two component names, a caption, a point, a
 * rectangle and a flag. The names are spelled exactly as in kPaintOrder, case included, and that
 * list, not the row order, gives the stacking. QT_TRANSLATE_NOOP only marks a caption for
 * extraction under the context TPl; the array keeps the source text, so translating it is left to
 * run time.
 */
#include "window/pl_layout.h"

#include <QtGlobal>

// clang-format off
const std::array<TDenominationLayout, 12> kSkLayout = {{
    {"S5000", "k5000", QT_TRANSLATE_NOOP("TPl", "5 000 Sk"), {242, 458}, {176, 458, 60, 16}, true},
    {"S1000", "k1000", QT_TRANSLATE_NOOP("TPl", "1 000 Sk"), {248, 377}, {182, 377, 60, 16}, true},
    {"S500",  "k500",  QT_TRANSLATE_NOOP("TPl", "500 Sk"),   {254, 299}, {188, 299, 60, 16}, true},
    {"S200",  "k200",  QT_TRANSLATE_NOOP("TPl", "200 Sk"),   {260, 224}, {194, 224, 60, 16}, true},
    {"S100",  "k100",  QT_TRANSLATE_NOOP("TPl", "100 Sk"),   {266, 152}, {200, 152, 60, 16}, true},
    {"S50",   "k50",   QT_TRANSLATE_NOOP("TPl", "50 Sk"),    {272, 83},  {206, 83, 60, 16},  true},
    {"S20",   "k20",   QT_TRANSLATE_NOOP("TPl", "20 Sk"),    {278, 18},  {205, 18, 60, 16},  true},
    {"s10",   "k10",   QT_TRANSLATE_NOOP("TPl", "10 Sk"),    {26, 487},  {82, 506, 69, 16},  false},
    {"s5",    "k5",    QT_TRANSLATE_NOOP("TPl", "5 Sk"),     {26, 425},  {78, 440, 69, 16},  false},
    {"s2",    "k2",    QT_TRANSLATE_NOOP("TPl", "2 Sk"),     {26, 368},  {74, 381, 69, 16},  false},
    {"s1",    "k1",    QT_TRANSLATE_NOOP("TPl", "1 Sk"),     {26, 308},  {70, 319, 69, 16},  false},
    {"s050",  "k05",   QT_TRANSLATE_NOOP("TPl", "0,50 Sk"),  {25, 250},  {69, 264, 69, 16},  false},
}};

// Similar names differ by a factor of ten: "e05" is 0,50 EUR and "e005" is 0,05 EUR. In the rows
// flagged true the rectangle ends left of the point (500 EUR: 597 + 60 = 657, before 663); in
// those flagged false it starts to the right and lower down (2 EUR: 517, 506 against 459, 487).
// The size is fixed at 15: an extra row does not compile, but a missing one does and leaves a
// default entry at the end.
const std::array<TDenominationLayout, 15> kEurLayout = {{
    {"e500", "u500", QT_TRANSLATE_NOOP("TPl", "500 EUR"),  {663, 459}, {597, 459, 60, 16}, true},
    {"e200", "u200", QT_TRANSLATE_NOOP("TPl", "200 EUR"),  {670, 377}, {604, 377, 60, 16}, true},
    {"e100", "u100", QT_TRANSLATE_NOOP("TPl", "100 EUR"),  {676, 295}, {610, 295, 60, 16}, true},
    {"e50",  "u50",  QT_TRANSLATE_NOOP("TPl", "50 EUR"),   {683, 218}, {617, 218, 60, 16}, true},
    {"e20",  "u20",  QT_TRANSLATE_NOOP("TPl", "20 EUR"),   {690, 147}, {624, 147, 60, 16}, true},
    {"e10",  "u10",  QT_TRANSLATE_NOOP("TPl", "10 EUR"),   {696, 80},  {630, 80, 60, 16},  true},
    {"e5",   "u5",   QT_TRANSLATE_NOOP("TPl", "5 EUR"),    {703, 18},  {634, 18, 60, 16},  true},
    {"e2",   "u2",   QT_TRANSLATE_NOOP("TPl", "2 EUR"),    {459, 487}, {517, 506, 69, 16}, false},
    {"e1",   "u1",   QT_TRANSLATE_NOOP("TPl", "1 EUR"),    {460, 428}, {512, 443, 69, 16}, false},
    {"e05",  "u05",  QT_TRANSLATE_NOOP("TPl", "0,50 EUR"), {460, 365}, {514, 382, 69, 16}, false},
    {"e02",  "u02",  QT_TRANSLATE_NOOP("TPl", "0,20 EUR"), {460, 305}, {510, 318, 69, 16}, false},
    {"e01",  "u01",  QT_TRANSLATE_NOOP("TPl", "0,10 EUR"), {460, 250}, {506, 262, 69, 16}, false},
    {"e005", "u005", QT_TRANSLATE_NOOP("TPl", "0,05 EUR"), {460, 196}, {508, 206, 69, 16}, false},
    {"e002", "u002", QT_TRANSLATE_NOOP("TPl", "0,02 EUR"), {460, 142}, {504, 152, 69, 16}, false},
    {"e001", "u001", QT_TRANSLATE_NOOP("TPl", "0,01 EUR"), {460, 95},  {498, 102, 69, 16}, false},
}};
// clang-format on
