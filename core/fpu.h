#pragma once

#include <cstdint>

// The x87 control word the arithmetic relies on: 64-bit precision, round to nearest even,
// every exception masked (errors come from explicit checks, never a trap). The C runtime
// decides what a process starts with (Windows' own default is 53-bit precision), so the
// program sets it once at start-up, after anything that might change it.
inline constexpr std::uint16_t kWantedFpuControl = 0x037F;

// Reads the x87 control word.
std::uint16_t FpuControlWord();

// Sets the precision, rounding and exception masks to kWantedFpuControl where they differ;
// returns true when a change was needed.
bool EnsureExtendedPrecision();
