#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Solve
{
    const char* what;
    double solveFrom, f, z0Want, r, esr, rExt, bwWant;
    double l, c;
};

// Worked to 50 digits from what the parts must do by tests/calc/tables/make_tables.py.
const Solve kSolves[] = {
#define ONDEL_SOLVE_ROWS
#include "tables/DesignTables.inc"
#undef ONDEL_SOLVE_ROWS
};

// The choices and losses go back to the calculator's series circuit after each test.
class SolveForParts : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        Topology = 0;
        SolveFrom = 0;
        ESR = RExt = 0;
        RLoad = inf;
    }

    static void Enter(double r, double f)
    {
        R = r;
        F = f;
    }
};

TEST_F(SolveForParts, SeriesPartsMatchTheirWorkedValues)
{
    for (const Solve& s : kSolves) {
        SCOPED_TRACE(s.what);
        Topology = 0;
        SolveFrom = s.solveFrom;
        Enter(s.r, s.f);
        ESR = s.esr;
        RExt = s.rExt;
        Z0Want = s.z0Want;
        BWWant = s.bwWant;
        SolveParts();
        EXPECT_NEAR(LSolve, s.l, 4e-15 * s.l);
        EXPECT_NEAR(CSolve, s.c, 4e-15 * s.c);
    }
}

// Z₀ alone fixes the parts at F whichever the topology: L / C is Z₀² and L C is 1 / (2πF)².
TEST_F(SolveForParts, CharacteristicImpedanceGivesTheSamePartsForTheTank)
{
    SolveFrom = 1;
    Enter(10, 455e3);
    Z0Want = 1e3;
    SolveParts();
    const double l = LSolve;
    const double c = CSolve;
    Topology = 1;
    SolveParts();
    EXPECT_EQ(LSolve, l);
    EXPECT_EQ(CSolve, c);
}

// No pair of parts does it: nothing asked for, no frequency, no impedance, no band, or a
// circuit without a loss that the band could come from.
TEST_F(SolveForParts, WhatNoPartsCanDoLeavesThemUndefined)
{
    struct Case
    {
        const char* what;
        double topology, solveFrom, r, f, z0Want, bwWant, rLoad;
    };
    const Case cases[] = {
        {"from the calculator", 0, 0, 10, 1e3, 50, 10, inf},
        {"zero F", 0, 1, 10, 0, 50, 10, inf},
        {"negative F", 1, 1, 10, -1e3, 50, 10, inf},
        {"infinite F", 0, 1, 10, inf, 50, 10, inf},
        {"zero Z0", 0, 1, 10, 1e3, 0, 10, inf},
        {"undefined Z0", 1, 1, 10, 1e3, nan, 10, inf},
        {"zero bandwidth", 0, 2, 10, 1e3, 50, 0, inf},
        {"negative bandwidth", 1, 2, 10, 1e3, 50, -10, inf},
        {"a series circuit without resistance", 0, 2, 0, 1e3, 50, 10, inf},
        {"a tank without loss or load", 1, 2, 0, 1e3, 50, 10, inf},
        {"a tank whose load allows no Q that high", 1, 2, 10, 1e6, 50, 1e4, 100},
        {"a negative resistance", 1, 2, -10, 1e3, 50, 10, inf},
        // Below a Q of about 0.6 an unloaded tank's |Z| at 0 Hz is past its peak / √2: there
        // is no lower half-power frequency and no band.
        {"a tank band wider than any unloaded tank has", 1, 2, 10, 1e3, 50, 3.3e3, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Topology = c.topology;
        SolveFrom = c.solveFrom;
        Enter(c.r, c.f);
        Z0Want = c.z0Want;
        BWWant = c.bwWant;
        RLoad = c.rLoad;
        SolveParts();
        EXPECT_TRUE(std::isnan(LSolve)) << LSolve;
        EXPECT_TRUE(std::isnan(CSolve)) << CSolve;
    }
}

// The tank's parts are found on its exact impedance: put back into the tank they give
// its peak at F and the band wanted, and with a load the load sets the band (Z₀ is past
// √((R + ESR) RLoad), where the load takes more of the power than the losses).
TEST_F(SolveForParts, TankPartsPeakAtTheFrequencyWithTheBandWanted)
{
    struct Case
    {
        const char* what;
        double f, bw, r, esr, rLoad;
    };
    const Case cases[] = {
        {"a 455 kHz IF tank, 10 kHz wide into 2 kΩ", 455e3, 10e3, 0.05, 0.01, 2e3},
        {"a 10.7 MHz filter, 250 kHz wide into 330 Ω", 10.7e6, 250e3, 0.02, 0.005, 330},
        {"a 13.56 MHz antenna, 1 MHz wide, unloaded", 13.56e6, 1e6, 1.5, 0.1, inf},
        {"a 125 kHz tag, 5 kHz wide into 50 kΩ", 125e3, 5e3, 8, 0.5, 50e3},
        {"a broad band, 3 kHz wide at 2.2 kHz", 2.2e3, 3e3, 0.5, 0, inf},
        {"a lossless tank into 10 kΩ", 1e6, 20e3, 0, 0, 10e3},
        {"1e-200 Hz, 1e-202 Hz wide", 1e-200, 1e-202, 1e-3, 0, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Topology = 1;
        SolveFrom = 2;
        Enter(c.r, c.f);
        ESR = c.esr;
        RLoad = c.rLoad;
        BWWant = c.bw;
        SolveParts();
        ASSERT_GT(LSolve, 0.0);
        ASSERT_GT(CSolve, 0.0);
        L = LSolve;
        C = CSolve;
        CalculateTank();
        const double q = c.f / c.bw;
        EXPECT_NEAR(FPeak, c.f, 1e-14 * c.f);
        EXPECT_NEAR(BWPar, c.bw, 1e-14 * (1.0 + q) * c.bw);
        if (c.rLoad < inf) {
            EXPECT_GT(std::sqrt(L / C), std::sqrt((c.r + c.esr) * c.rLoad));
        }
    }
}

} // namespace
