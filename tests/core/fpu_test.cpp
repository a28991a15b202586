#include <gtest/gtest.h>

#include <cstdint>

#include "core/conversion.h"
#include "core/fpu.h"

namespace {

// Precision, rounding and exception mask bits; the rest are reserved.
constexpr std::uint16_t kModeBits = 0x0F3F;

// 30.126 to 64 bits; 53 bits round it elsewhere, so 1 EUR would come out different.
constexpr long double kOneEurInSk = 30.126L;

// Loads word as a fresh process would have it: with no exception flag pending, which would
// trap at once where word unmasks it.
void LoadControlWord(std::uint16_t word) {
    asm volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
}

TEST(Fpu, ArithmeticRunsInExtendedPrecision) {
    EXPECT_EQ(FpuControlWord() & kModeBits, kWantedFpuControl & kModeBits);
    // 1 + 2^-63 exists only in 64-bit precision.
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one);
    EXPECT_EQ(SkFromEur(1.0L, kSkPerEur), kOneEurInSk);
}

TEST(Fpu, EnsureExtendedPrecisionRepairsWhatAProcessMayStartWith) {
    const struct {
        const char* name;
        std::uint16_t word;
        bool changed;
    } rows[] = {
        {"windows_default_53_bit", 0x027F, true}, {"24_bit", 0x007F, true},
        {"round_toward_zero", 0x0F7F, true},      {"invalid_operation_traps", 0x037E, true},
        {"already_extended", 0x037F, false},
    };
    const std::uint16_t saved = FpuControlWord();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LoadControlWord(row.word);
        EXPECT_EQ(EnsureExtendedPrecision(), row.changed);
        EXPECT_EQ(FpuControlWord() & kModeBits, kWantedFpuControl & kModeBits);
        EXPECT_EQ(SkFromEur(1.0L, kSkPerEur), kOneEurInSk);
    }
    LoadControlWord(saved);
}

TEST(Fpu, FiftyThreeBitPrecisionChangesTheResults) {
    // Shows that the checks above can fail: the core depends on the mode it is run in.
    const std::uint16_t saved = FpuControlWord();
    LoadControlWord(0x027F);
    const long double sk = SkFromEur(1.0L, kSkPerEur);
    LoadControlWord(saved);
    EXPECT_NE(sk, kOneEurInSk);
}

}  // namespace
