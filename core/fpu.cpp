/*
 * Reads the x87 control word and reloads it only when its precision, rounding or exception masks
 * differ.
 */
#include "core/fpu.h"

std::uint16_t FpuControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

bool EnsureExtendedPrecision() {
    // Bits 0-5 exception masks, 8-9 precision control, 10-11 rounding control.
    constexpr std::uint16_t kMask = 0x0F3F;
    const std::uint16_t word = FpuControlWord();
    if ((word & kMask) == (kWantedFpuControl & kMask)) {
        return false;
    }
    // Bits outside kMask keep their current values: 0x027F becomes 0x037F.
    std::uint16_t wanted =
        static_cast<std::uint16_t>((word & ~kMask) | (kWantedFpuControl & kMask));
    asm volatile("fldcw %0" : : "m"(wanted));
    return true;
}
