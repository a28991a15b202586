#pragma once

#include "core/extended.h"

// The amount as it is paid: rounded to whole cents, halves away from zero (0.005 goes up).
// Like the amount fields' display, it first rounds to the shown significant digits, so an
// amount shown with two decimals and its coins always agree. Amounts of 10^16 or more in
// magnitude and non-finite ones come back unchanged (the breakdown reports them as out of range).
Extended RoundToCents(Extended amount);
