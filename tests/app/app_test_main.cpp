#include <gtest/gtest.h>

#include "app/application.h"

// These tests need the program's own application object.
int main(int argc, char** argv) {
    TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
