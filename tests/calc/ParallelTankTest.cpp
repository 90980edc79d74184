#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Tank
{
    const char* what;
    double r, esr, rLoad, l, c;
    double fZero, zZero, fPeak, zPeak, fpLow, fpHigh, bwPar, qLoad;
};

// Worked to 50 digits from the tank's impedance by tests/calc/tables/make_tables.py.
const Tank kTanks[] = {
#define ONDEL_TANK_ROWS
#include "tables/DesignTables.inc"
#undef ONDEL_TANK_ROWS
};

void EnterTank(double r, double esr, double rLoad, double l, double c)
{
    RVal = r;
    LVal = l;
    CVal = c;
    FVal = 1e3;
    RMult = LMult = CMult = FMult = 1.0;
    CalculateCircuit();
    ESR = esr;
    RExt = 0.0;
    RLoad = rLoad;
    Topology = 1;
}

// The topology and losses go back to the calculator's series circuit after each test.
class ParallelTank : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        Topology = 0;
        ESR = RExt = 0;
        RLoad = inf;
    }
};

// Within rel of the worked value, relative to it; not a number and the infinities
// exactly.
void ExpectFigure(double actual, double exact, double rel, const char* what)
{
    if (std::isnan(exact)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " is " << actual;
    } else if (std::isinf(exact) || exact == 0.0) {
        EXPECT_EQ(actual, exact) << what;
    } else {
        EXPECT_NEAR(actual, exact, rel * std::abs(exact)) << what;
    }
}

TEST_F(ParallelTank, TanksMatchTheirWorkedFigures)
{
    for (const Tank& t : kTanks) {
        SCOPED_TRACE(t.what);
        EnterTank(t.r, t.esr, t.rLoad, t.l, t.c);
        CalculateTank();
        // A few roundings of each figure; the band's width is the difference of its ends,
        // whose roundings it carries magnified by their ratio to it, the loaded Q.
        const double band = 4e-15 * (1.0 + (std::isfinite(t.qLoad) ? t.qLoad : 0.0));
        ExpectFigure(FZero, t.fZero, 4e-15, "FZero");
        ExpectFigure(ZZero, t.zZero, 4e-15, "ZZero");
        ExpectFigure(FPeak, t.fPeak, 4e-15, "FPeak");
        ExpectFigure(ZPeak, t.zPeak, 4e-15, "ZPeak");
        ExpectFigure(FPLow, t.fpLow, 4e-15, "FPLow");
        ExpectFigure(FPHigh, t.fpHigh, 4e-15, "FPHigh");
        ExpectFigure(BWPar, t.bwPar, band, "BWPar");
        ExpectFigure(QLoad, t.qLoad, band, "QLoad");
    }
}

// Without ESR and load, the phase is zero where ωL / (R² + ω²L²) = ωC, and there
// 1 / Z = R C / L: the series circuit's dynamic resistance.
TEST_F(ParallelTank, WithoutESROrLoadZeroPhaseImpedanceIsTheDynamicResistance)
{
    struct Case
    {
        double r, l, c;
    };
    const Case cases[] = {
        {10, 100e-6, 1e-9}, {0.2, 680e-6, 180e-12}, {3.3, 0.15, 4.7e-9}, {1e-52, 1e-200, 1e-100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EnterTank(c.r, 0.0, inf, c.l, c.c);
        CalculateDesign();
        EXPECT_NEAR(ZZero, RDyn, 4e-15 * RDyn);
        EXPECT_LT(FZero, FRes);
    }
}

// The load is across the tank and real: it moves neither the zero phase nor, with the
// series circuit's external resistance, anything of the tank.
TEST_F(ParallelTank, LoadLeavesTheZeroPhaseAndExternalResistanceLeavesTheTank)
{
    EnterTank(10, 0.5, inf, 100e-6, 1e-9);
    CalculateTank();
    const double unloaded = FZero;
    const double peak = FPeak;
    RExt = 1e3;
    CalculateTank();
    EXPECT_EQ(FPeak, peak);
    for (double load : {1e-3, 1.0, 1e4, 1e12}) {
        RLoad = load;
        CalculateTank();
        EXPECT_EQ(FZero, unloaded) << load;
        EXPECT_LT(ZZero, load) << load;
    }
}

// A tank without parts, or with a negative loss or no load resistance at all, has no
// figures.
TEST_F(ParallelTank, PartsOrLossesOutOfRangeLeaveEveryFigureUndefined)
{
    struct Case
    {
        const char* what;
        double r, esr, rLoad, l, c;
    };
    const Case cases[] = {
        {"zero L", 10, 0, inf, 0, 1e-9},
        {"negative C", 10, 0, inf, 100e-6, -1e-9},
        {"infinite L", 10, 0, inf, inf, 1e-9},
        {"undefined C", 10, 0, inf, 100e-6, nan},
        {"negative R", -10, 0, inf, 100e-6, 1e-9},
        {"negative ESR", 10, -1, inf, 100e-6, 1e-9},
        {"a short for a load", 10, 0, 0, 100e-6, 1e-9},
        {"an undefined load", 10, 0, nan, 100e-6, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterTank(c.r, c.esr, c.rLoad, c.l, c.c);
        CalculateTank();
        for (double v : {FZero, ZZero, FPeak, ZPeak, FPLow, FPHigh, BWPar, QLoad}) {
            EXPECT_TRUE(std::isnan(v)) << v;
        }
    }
}

} // namespace
