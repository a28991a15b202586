#include <gtest/gtest.h>

#include "core/fpu.h"

// The core computes in whatever mode the FPU is in, and the C runtime decides what a process
// starts with; the tests set it as the program's start-up does.
int main(int argc, char** argv) {
    EnsureExtendedPrecision();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
