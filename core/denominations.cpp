#include "core/denominations.h"

std::array<TDenomination, 12> SkDenominations{};
std::array<TDenomination, 15> EurDenominations{};
