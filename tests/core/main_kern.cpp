/*
 * Runs every registered test unless dateiWaehlen refuses, then exits with 2.
 */
#include "dateiwahl.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!tessaron::testeintritt::dateiWaehlen(argc, argv, __FILE__)) return 2;
    return RUN_ALL_TESTS();
}
