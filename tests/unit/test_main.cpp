// The tests' main: the instrument is wired (and every module reset) once
// before any test runs, as every program does before it boots.
#include <gtest/gtest.h>

#include "simcmd/simulation_wiring.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wireSimulation();
    return RUN_ALL_TESTS();
}
