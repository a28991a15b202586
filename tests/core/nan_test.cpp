/*
 * Checks which NaN comes out when both operands of an Extended operation are NaNs. One table of
 * operand pairs runs through the four operators by way of Apply, and a pair must give the same
 * bits whichever operation meets it. On x86 Linux hosts the x87 unit computes each pair as well,
 * which tests the expected bits themselves and not just the software arithmetic.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/extended.h"
#include "tests/core/x87_reference.h"
#include "tests/support/extended_text.h"

namespace {

constexpr Extended Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::FromBits(signAndExponent, significand);
}

enum class TOperation { Add, Subtract, Multiply, Divide };

Extended Apply(TOperation operation, Extended a, Extended b) {
    switch (operation) {
        case TOperation::Add:
            return a + b;
        case TOperation::Subtract:
            return a - b;
        case TOperation::Multiply:
            return a * b;
        case TOperation::Divide:
            return a / b;
    }
    // Each enumerator returns above; this covers a value outside the enumeration and gives the
    // function a return on every path.
    return Extended::DefaultNaN();
}

// Two NaNs of the same significand and opposite signs: the x87 unit gives the positive one,
// made quiet, whichever operand it is. Expected bits as the unit gives them.
TEST(NaNOperands, OfEqualSignificandsThePositiveWins) {
    constexpr Extended negativeQuiet = Bits(0xFFFF, 0xC000000000000001);
    constexpr Extended positiveQuiet = Bits(0x7FFF, 0xC000000000000001);
    // Bit 62 of the significand marks a NaN as quiet, so it is clear here. The low bit must stay
    // set: with exponent 0x7FFF, 0x8000000000000000 would be an infinity.
    constexpr Extended negativeSignalling = Bits(0xFFFF, 0x8000000000000001);
    constexpr Extended positiveSignalling = Bits(0x7FFF, 0x8000000000000001);
    // Quieting sets bit 62: 0x8000000000000001 becomes 0xC000000000000001, the same bits as
    // positiveQuiet.
    constexpr Extended positiveQuieted = Bits(0x7FFF, 0xC000000000000001);
    const struct {
        const char* name;
        Extended a;
        Extended b;
        Extended expected;
    } rows[] = {
        {"quiet_negative_first", negativeQuiet, positiveQuiet, positiveQuiet},
        {"quiet_positive_first", positiveQuiet, negativeQuiet, positiveQuiet},
        {"signalling_negative_first", negativeSignalling, positiveSignalling, positiveQuieted},
        {"signalling_positive_first", positiveSignalling, negativeSignalling, positiveQuieted},
        {"same_sign_negative", negativeQuiet, negativeQuiet, negativeQuiet},
        // Otherwise the larger significand still wins, and a quiet NaN over a signalling one.
        {"larger_significand_negative", Bits(0xFFFF, 0xC000000000000002), positiveQuiet,
         Bits(0xFFFF, 0xC000000000000002)},
        {"quiet_over_signalling", negativeQuiet, Bits(0x7FFF, 0x8000000000000002), negativeQuiet},
    };
    for (const TOperation operation :
         {TOperation::Add, TOperation::Subtract, TOperation::Multiply, TOperation::Divide}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // Shown as the enumerator's position: 0 for Add up to 3 for Divide.
            SCOPED_TRACE(static_cast<int>(operation));
            // A NaN is unequal even to itself, so results are matched as bit patterns and not with
            // ==.
            EXPECT_PRED2(SameBits, Apply(operation, row.a, row.b), row.expected);
#ifdef VARNEL_X87_REFERENCE
            const Extended unit = operation == TOperation::Add        ? x87::Add(row.a, row.b)
                                  : operation == TOperation::Subtract ? x87::Subtract(row.a, row.b)
                                  : operation == TOperation::Multiply ? x87::Multiply(row.a, row.b)
                                                                      : x87::Divide(row.a, row.b);
            EXPECT_PRED2(SameBits, unit, row.expected);
#endif
        }
    }
}

}  // namespace
