#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

void EnterCircuit(double r, double l, double c, double f)
{
    RVal = r;
    LVal = l;
    CVal = c;
    FVal = f;
    RMult = LMult = CMult = FMult = 1.0;
    CalculateCircuit();
}

// A handful of roundings away from the exact value of the formula.
void ExpectClose(double actual, double exact, const char* what)
{
    EXPECT_NEAR(actual, exact, 1e-13 * std::abs(exact)) << what;
}

struct Design
{
    const char* what;
    double r, l, c, f, series, lTol, cTol;
    double z0, qCirc, bw, fLow, fHigh, rDyn;
    double cStdLo, cStdHi, fResCLo, fResCHi, errCLo, errCHi;
    double lStdLo, lStdHi, fResLLo, fResLHi, errLLo, errLHi;
    double fResMin, fResMax;
};

// The figures are the formulas worked to 50 digits from the decimal inputs; the
// standard parts are the series values either side of the exact CRes and LRes.
const Design kDesigns[] = {
    {"1 Ω, 1 mH, 1 µF at 1 kHz, E12, 10 % and 5 %",
     1,
     1e-3,
     1e-6,
     1000,
     12,
     10,
     5,
     31.622776601683793,
     31.622776601683793,
     159.15507752443827,
     4953.9769991846388,
     5113.1320767090774,
     1000,
     22e-6,
     27e-6,
     1073.023313773029,
     968.58695668464782,
     7.3023313773029077,
     -3.1413043315352147,
     22e-3,
     27e-3,
     1073.023313773029,
     968.58695668464782,
     7.3023313773029077,
     -3.1413043315352147,
     4683.0576741116738,
     5442.9888054836038},
    {"2.2 Ω, 47 µH, 100 nF at 10 kHz, E48, 20 % and 1 %",
     2.2,
     47e-6,
     100e-9,
     10e3,
     48,
     20,
     1,
     21.679483388678801,
     9.8543106312176363,
     7449.8121394417913,
     69782.295560941027,
     77232.107700382825,
     213.63636363636363,
     5.36e-6,
     5.62e-6,
     10027.419280740378,
     9792.7216838642635,
     0.27419280740377344,
     -2.0727831613573708,
     2.49e-3,
     2.61e-3,
     10086.043222133982,
     9851.4519811651571,
     0.86043222133981734,
     -1.4854801883484354,
     66683.787609775114,
     82491.45782484916},
    {"1 kΩ, 10 H, 1 pF at 50 Hz, E96, no tolerance: CRes a step below a power of ten",
     1000,
     10,
     1e-12,
     50,
     96,
     0,
     0,
     3162277.6601683795,
     3162.2776601683795,
     15.915507752443826,
     50321.297491029225,
     50337.212998781666,
     1e10,
     1e-6,
     1.02e-6,
     50.329254615789765,
     49.833387797671676,
     0.65850923157952923,
     -0.33322440465664038,
     1e7,
     1.02e7,
     50.329254615789765,
     49.833387797671676,
     0.65850923157952923,
     -0.33322440465664038,
     50329.254615789764,
     50329.254615789764},
};

TEST(CalculateDesign, CircuitsMatchTheirWorkedFigures)
{
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.what);
        Series = d.series;
        LTol = d.lTol;
        CTol = d.cTol;
        EnterCircuit(d.r, d.l, d.c, d.f);
        CalculateDesign();
        ExpectClose(Z0, d.z0, "Z0");
        ExpectClose(QCirc, d.qCirc, "QCirc");
        ExpectClose(BW, d.bw, "BW");
        ExpectClose(FLow, d.fLow, "FLow");
        ExpectClose(FHigh, d.fHigh, "FHigh");
        ExpectClose(RDyn, d.rDyn, "RDyn");
        EXPECT_EQ(CStdLo, d.cStdLo);
        EXPECT_EQ(CStdHi, d.cStdHi);
        ExpectClose(FResCLo, d.fResCLo, "FResCLo");
        ExpectClose(FResCHi, d.fResCHi, "FResCHi");
        EXPECT_NEAR(ErrCLo, d.errCLo, 1e-11) << "ErrCLo";
        EXPECT_NEAR(ErrCHi, d.errCHi, 1e-11) << "ErrCHi";
        EXPECT_EQ(LStdLo, d.lStdLo);
        EXPECT_EQ(LStdHi, d.lStdHi);
        ExpectClose(FResLLo, d.fResLLo, "FResLLo");
        ExpectClose(FResLHi, d.fResLHi, "FResLHi");
        EXPECT_NEAR(ErrLLo, d.errLLo, 1e-11) << "ErrLLo";
        EXPECT_NEAR(ErrLHi, d.errLHi, 1e-11) << "ErrLHi";
        ExpectClose(FResMin, d.fResMin, "FResMin");
        ExpectClose(FResMax, d.fResMax, "FResMax");
    }
}

TEST(CalculateDesign, NoToleranceLeavesTheResonanceItself)
{
    Series = 12;
    LTol = CTol = 0;
    EnterCircuit(3.3, 0.15, 4.7e-9, 60e3);
    CalculateDesign();
    EXPECT_EQ(FResMin, FRes);
    EXPECT_EQ(FResMax, FRes);
    EXPECT_LT(FLow, FRes);
    EXPECT_GT(FHigh, FRes);
}

TEST(CalculateDesign, ExactlyStandardCapacitanceIsBothNeighbours)
{
    // With this L, 1 kHz resonates with exactly the double nearest 4.7 µF.
    Series = 6;
    EnterCircuit(1, 0.005389433766342545, 1e-6, 1000);
    ASSERT_EQ(CRes, 4.7e-6);
    CalculateDesign();
    EXPECT_EQ(CStdLo, 4.7e-6);
    EXPECT_EQ(CStdHi, 4.7e-6);
    EXPECT_EQ(FResCLo, FResCHi);
    EXPECT_NEAR(FResCLo, 1000, 1e-9);
    EXPECT_NEAR(ErrCLo, 0.0, 1e-10);
}

TEST(CalculateDesign, CapacitanceAStepAboveAPowerOfTen)
{
    // At 10 kHz this L gives a CRes one step above the double nearest 1 µF.
    Series = 12;
    EnterCircuit(1, 0.00025330338701809956, 1e-6, 10e3);
    ASSERT_EQ(CRes, std::nextafter(1e-6, 1.0));
    CalculateDesign();
    EXPECT_EQ(CStdLo, 1e-6);
    EXPECT_EQ(CStdHi, 1.2e-6);
}

TEST(CalculateDesign, ZeroResistanceGivesAnInfiniteQAndNoBandwidth)
{
    Series = 24;
    LTol = 10;
    CTol = 5;
    EnterCircuit(0, 1e-3, 1e-6, 1000);
    CalculateDesign();
    EXPECT_EQ(QCirc, inf);
    EXPECT_EQ(BW, 0.0);
    EXPECT_EQ(FLow, FRes);
    EXPECT_EQ(FHigh, FRes);
    EXPECT_EQ(RDyn, inf);
    EXPECT_EQ(CStdLo, 24e-6);
    EXPECT_EQ(CStdHi, 27e-6);
}

// Which results are not a number, infinite or ordinary for a zero or negative part.
TEST(CalculateDesign, ZeroAndNegativePartsGiveUndefinedFigures)
{
    struct Case
    {
        const char* what;
        double l, c;
        bool nanZ0, infZ0, nanCParts, nanLParts, nanTolerance;
    };
    const Case cases[] = {
        {"negative L", -1e-3, 1e-6, true, false, true, false, true},
        {"negative C", 1e-3, -1e-6, true, false, false, true, true},
        {"both negative", -1e-3, -1e-6, false, false, true, true, false},
        {"zero L", 0, 1e-6, false, false, true, false, false},
        {"zero C", 1e-3, 0, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Series = 12;
        LTol = 10;
        CTol = 5;
        EnterCircuit(1, c.l, c.c, 1000);
        CalculateDesign();
        EXPECT_EQ(std::isnan(Z0), c.nanZ0);
        EXPECT_EQ(Z0 == inf, c.infZ0);
        for (double v : {CStdLo, CStdHi, FResCLo, FResCHi, ErrCLo, ErrCHi}) {
            EXPECT_EQ(std::isnan(v), c.nanCParts);
        }
        for (double v : {LStdLo, LStdHi, FResLLo, FResLHi, ErrLLo, ErrLHi}) {
            EXPECT_EQ(std::isnan(v), c.nanLParts);
        }
        EXPECT_EQ(std::isnan(FResMin), c.nanTolerance);
        EXPECT_EQ(std::isnan(FResMax), c.nanTolerance);
    }
}

} // namespace
