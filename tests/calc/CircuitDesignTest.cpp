#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

void EnterCircuit(double r, double l, double c, double f)
{
    RVal = r;
    LVal = l;
    CVal = c;
    FVal = f;
    RMult = LMult = CMult = FMult = 1.0;
    CalculateCircuit();
}

// A handful of roundings away from the exact value of the formula; a figure that
// the circuit leaves without a value is expected to be not a number.
void ExpectClose(double actual, double exact, const char* what)
{
    if (std::isnan(exact)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " is " << actual;
        return;
    }
    EXPECT_NEAR(actual, exact, 1e-13 * std::abs(exact)) << what;
}

// A frequency error in percent, to a hundred-billionth of a percent.
void ExpectPercent(double actual, double exact, const char* what)
{
    if (std::isnan(exact)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " is " << actual;
        return;
    }
    EXPECT_NEAR(actual, exact, 1e-11) << what;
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

// The figures are the formulas worked to 50 digits from the decimal inputs (60 from
// the inputs' doubles for the circuits at the ends of the doubles); the standard parts
// are the series values either side of the exact CRes and LRes. The lower half-power
// frequency is worked as f₀² over the upper one, which it equals.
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
    {"1 Ω, 1e300 H, 1.1e8 F at 1e-155 Hz, E12: L times each standard C, C times each L, past the "
     "doubles",
     1,
     1e300,
     1.1e8,
     1e-155,
     12,
     10,
     5,
     9.5346258924559234e+145,
     9.5346258924559234e+145,
     1.5915507752443825e-301,
     1.5174841230803388e-155,
     1.5174841230803388e-155,
     9.0909090909090914e+291,
     220e6,
     270e6,
     1.0730233137730291e-155,
     9.6858695668464783e-156,
     7.3023313773029038,
     -3.1413043315352185,
     2.2e300,
     2.7e300,
     1.0230875870709179e-155,
     9.2351142763005274e-156,
     2.3087587070917905,
     -7.6488572369947273,
     1.4119950160566250e-155,
     1.6411228732630768e-155},
    {"1 Ω, 1 H, 1 µF at 1.9493e153 Hz, E6: the parts below are subnormal, 1 / (L C) overflows",
     1,
     1,
     1e-6,
     1.9493e153,
     6,
     10,
     5,
     1000,
     1000,
     0.15915507752443826,
     159.07551988005949,
     159.23467495758393,
     1e6,
     4.7e-309,
     6.8e-309,
     2.3215154029948935e+153,
     1.9300388102547833e+153,
     19.094823936535868,
     -0.98810802571264036,
     4.7e-303,
     6.8e-303,
     2.3215154029948937e+153,
     1.9300388102547832e+153,
     19.094823936535881,
     -0.98810802571264818,
     148.09128664123436,
     172.12241904127373},
    {"1 Ω, 1e300 H, 1.7e8 F at 1e-155 Hz, E12: L C at the top of their tolerances is past the "
     "doubles",
     1,
     1e300,
     1.7e8,
     1e-155,
     12,
     10,
     5,
     7.6696498884737046e+145,
     7.6696498884737046e+145,
     1.5915507752443825e-301,
     1.2206637225853317e-155,
     1.2206637225853317e-155,
     5.8823529411764709e+291,
     220e6,
     270e6,
     1.0730233137730291e-155,
     9.6858695668464783e-156,
     7.3023313773029038,
     -3.1413043315352185,
     1.2e300,
     1.5e300,
     1.1143084266470241e-155,
     9.9666775595343357e-156,
     11.430842664702408,
     -0.33322440465664444,
     1.1358083200718704e-155,
     1.3201186920037292e-155},
    {"1 Ω, 1e-300 H, 1 µF at 1.22066e-5 Hz, E12: no standard capacitance above CRes, and a "
     "half-power band whose square is past the doubles",
     1,
     1e-300,
     1e-6,
     1.22066e-5,
     12,
     10,
     5,
     1e-147,
     1e-147,
     1.5915507752443826e+299,
     159155.07752443827,
     1.5915507752443826e+299,
     1.0000000000000001e-294,
     1.5e308,
     inf,
     1.2994957663599101e-5,
     nan,
     6.4584541444718604,
     nan,
     150e12,
     180e12,
     1.2994957663599102e-5,
     1.1862719076963097e-5,
     6.4584541444718648,
     -2.8171720465723655,
     1.4809128664123436e+152,
     1.7212241904127373e+152},
    {"-1 Ω, 1 mH, 1 µF at 1 kHz, E12: a negative resistance has no half-power frequencies",
     -1,
     1e-3,
     1e-6,
     1000,
     12,
     10,
     5,
     31.622776601683794,
     -31.622776601683794,
     -159.15507752443826,
     nan,
     nan,
     -1000.0000000000001,
     22e-6,
     27e-6,
     1073.0233137730291,
     968.58695668464786,
     7.3023313773029084,
     -3.1413043315352138,
     22e-3,
     27e-3,
     1073.0233137730291,
     968.58695668464788,
     7.3023313773029137,
     -3.1413043315352118,
     4683.0576741116735,
     5442.9888054836039},
    {"1 TΩ, 1 mH, 1 µF at 1 kHz, E24, 20 % and 1 %: a band so broad that √(f₀² + (BW/2)²) "
     "− BW/2 keeps no digit of its lower end",
     1e12,
     1e-3,
     1e-6,
     1000,
     24,
     20,
     1,
     31.622776601683794,
     3.1622776601683794e-11,
     159155077524438.26,
     1.5915507752443827e-7,
     159155077524438.26,
     1.0000000000000001e-9,
     24e-6,
     27e-6,
     1027.3416078608329,
     968.58695668464786,
     2.7341607860832889,
     -3.1413043315352138,
     24e-3,
     27e-3,
     1027.3416078608329,
     968.58695668464788,
     2.7341607860832925,
     -3.1413043315352118,
     4571.6101529912090,
     5655.3294233071586},
    {"40 Ω, 1 mH, 1 µF at 1 kHz, E96, no tolerance: Q just below 1",
     40,
     1e-3,
     1e-6,
     1000,
     96,
     0,
     0,
     31.622776601683794,
     0.79056941504209486,
     6366.2031009775304,
     2771.9361641301720,
     9138.1392651077024,
     25.000000000000002,
     24.9e-6,
     25.5e-6,
     1008.6043222133982,
     996.66775595343359,
     0.86043222133981878,
     -0.33322440465664105,
     24.9e-3,
     25.5e-3,
     1008.6043222133982,
     996.66775595343365,
     0.86043222133982260,
     -0.33322440465663495,
     5032.9254615789765,
     5032.9254615789765},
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
        ExpectPercent(ErrCLo, d.errCLo, "ErrCLo");
        ExpectPercent(ErrCHi, d.errCHi, "ErrCHi");
        EXPECT_EQ(LStdLo, d.lStdLo);
        EXPECT_EQ(LStdHi, d.lStdHi);
        ExpectClose(FResLLo, d.fResLLo, "FResLLo");
        ExpectClose(FResLHi, d.fResLHi, "FResLHi");
        ExpectPercent(ErrLLo, d.errLLo, "ErrLLo");
        ExpectPercent(ErrLHi, d.errLHi, "ErrLHi");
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

// A capacitance for resonance a step from a series value reads as that value, and the
// parts agree with the read-out: it is both neighbours, at an error the read-out shows
// as 0.00 %.
TEST(CalculateDesign, CapacitanceThatReadsAsAStandardValueIsBothNeighbours)
{
    struct Case
    {
        const char* what;
        double l, f, series, cRes, part;
    };
    const Case cases[] = {
        // At 10 kHz this L gives a CRes one step above the double nearest 1 µF.
        {"a step above 1 µF", 0.00025330338701809956, 10e3, 12, std::nextafter(1e-6, 1.0), 1e-6},
        // 1 / ((6.28318 × 50)² L) rounds to a step below the double nearest 10 µF.
        {"a step below 10 µF", 1.0132135480723983, 50, 6, std::nextafter(1e-5, 0.0), 1e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Series = c.series;
        EnterCircuit(1, c.l, 1e-6, c.f);
        ASSERT_EQ(CRes, c.cRes);
        CalculateDesign();
        EXPECT_EQ(CStdLo, c.part);
        EXPECT_EQ(CStdHi, c.part);
        EXPECT_EQ(FResCLo, FResCHi);
        EXPECT_EQ(ErrCLo, ErrCHi);
        EXPECT_LT(std::abs(ErrCLo), 0.005) << "reads 0.00 %";
    }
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

// A prefixed figure is undefined where it is negative or not a number, Q only where it
// is not a number, as their read-outs show them. A figure worked from an undefined one
// is undefined too, whatever its own formula would give: RDyn = L / (C R) of parts of
// opposite signs with a negative resistance is positive, but there is no resonance.
TEST(CalculateDesign, FiguresWorkedFromAnUndefinedFigureAreUndefined)
{
    struct Case
    {
        const char* what;
        double r, l, c;
        bool z0, qCirc, bw, halves, rDyn; // undefined
    };
    const Case cases[] = {
        {"an ordinary circuit", 1, 1e-3, 1e-6, false, false, false, false, false},
        {"a negative resistance", -1, 1e-3, 1e-6, false, false, true, true, true},
        {"a negative C", 1, 1e-3, -1e-6, true, true, true, true, true},
        {"a negative L and a negative resistance", -1, -1e-3, 1e-6, true, true, true, true, true},
        {"a negative C and a negative resistance", -1, 1e-3, -1e-6, true, true, true, true, true},
        {"both parts negative", 1, -1e-3, -1e-6, false, false, false, false, false},
    };
    const auto undefined = [](double figure) { return !(figure >= 0.0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Series = 12;
        LTol = 10;
        CTol = 5;
        EnterCircuit(c.r, c.l, c.c, 1000);
        CalculateDesign();
        EXPECT_EQ(undefined(Z0), c.z0) << Z0;
        EXPECT_EQ(std::isnan(QCirc), c.qCirc) << QCirc;
        EXPECT_EQ(undefined(BW), c.bw) << BW;
        EXPECT_EQ(undefined(FLow), c.halves) << FLow;
        EXPECT_EQ(undefined(FHigh), c.halves) << FHigh;
        EXPECT_EQ(undefined(RDyn), c.rDyn) << RDyn;
    }
}

struct Losses
{
    const char* what;
    double r, esr, rExt, l, c;
    double z0, qCirc, bw, fLow, fHigh, rDyn, f0;
};

// Worked to 50 digits from the series circuit's impedance by
// tests/calc/tables/make_tables.py.
const Losses kLosses[] = {
#define ONDEL_SERIES_ROWS
#include "tables/DesignTables.inc"
#undef ONDEL_SERIES_ROWS
};

// The series figures take R, ESR and the external resistance together, and the
// published example's band, 430.0 Hz to 589.1 Hz for 10 Ω, 10 mH and 10 µF, comes out
// whichever of them the 10 Ω is made of.
TEST(CalculateDesign, SeriesFiguresTakeTheWholeResistance)
{
    for (const Losses& d : kLosses) {
        SCOPED_TRACE(d.what);
        Series = 12;
        EnterCircuit(d.r, d.l, d.c, 1000);
        ESR = d.esr;
        RExt = d.rExt;
        Topology = 0;
        CalculateDesign();
        EXPECT_EQ(RTot, d.r + d.esr + d.rExt);
        ExpectClose(Z0, d.z0, "Z0");
        ExpectClose(QCirc, d.qCirc, "QCirc");
        ExpectClose(BW, d.bw, "BW");
        ExpectClose(FLow, d.fLow, "FLow");
        ExpectClose(FHigh, d.fHigh, "FHigh");
        ExpectClose(RDyn, d.rDyn, "RDyn");
        // The calculator's own figures know nothing of the losses.
        EXPECT_EQ(Q, XL / d.r);
    }
    ESR = RExt = 0.0;
}

// Without added losses RTot is R itself, its sign with it, and the figures are bit for
// bit those of R.
TEST(CalculateDesign, NoAddedLossesLeaveTheResistanceAsItIs)
{
    ESR = RExt = 0.0;
    for (double r : {3.3, -0.0, 0.0, -1.0}) {
        EnterCircuit(r, 1e-3, 1e-6, 1000);
        CalculateDesign();
        EXPECT_EQ(std::signbit(RTot), std::signbit(r)) << r;
        EXPECT_EQ(RTot, r);
        EXPECT_EQ(QCirc, Z0 / r) << r;
    }
}

} // namespace
