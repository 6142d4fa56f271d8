/*
 * Starts the engine once, before any GoogleTest case runs.
 */
#include <gtest/gtest.h>

#include "tests/support/diagram.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    zorvik::start_engine();
    return RUN_ALL_TESTS();
}
