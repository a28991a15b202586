#pragma once

// The conversion core in one include.
#include "core/breakdown.h"
#include "core/cents.h"
#include "core/conversion.h"
#include "core/currency.h"
#include "core/denominations.h"
#include "core/extended.h"
#include "core/math_error.h"
#include "core/pieces.h"
