#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ExampleCircuit.h"
#include "ProgramState.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(CalculateCircuit, ExampleMatchesItsDigitsExactly)
{
    EnterExampleCircuit();
    CalculateCircuit();

    EXPECT_EQ(R, 1.0);
    EXPECT_EQ(L, 0.001);
    EXPECT_EQ(C, 1e-6);
    EXPECT_EQ(F, 1000.0);
    // The product 6.28318 × 1000 rounds to one step below the double nearest 6283.18.
    EXPECT_EQ(Om, 6283.179999999999);
    EXPECT_EQ(Om, std::nextafter(6283.18, 0.0));
    EXPECT_EQ(OmSq, Om * Om);
    EXPECT_EQ(XL, 6.28318);
    EXPECT_EQ(FRes, 5032.925461578977);
    EXPECT_EQ(Q, 6.28318);
    EXPECT_NEAR(XC, 159.155077524, 1e-9);
    EXPECT_NEAR(LRes, 0.0253303387018, 1e-13);
    EXPECT_NEAR(CRes, 2.53303387018e-5, 1e-16);
    // Full-precision 2π would give 5032.92121…; the results must be those of 6.28318.
    EXPECT_GT(std::abs(FRes - 5032.92121), 0.004);
}

TEST(CalculateCircuit, SingleZeroInputGivesInfiniteAndZeroResults)
{
    struct Case
    {
        const char* input;
        double* value;
        bool infXC, infFRes, infLRes, infCRes, infQ, zeroXL, zeroQ;
    };
    const Case cases[] = {
        {"F", &FVal, true, false, true, true, false, true, true},
        {"L", &LVal, false, true, false, true, false, true, true},
        {"C", &CVal, true, true, true, false, false, false, false},
        {"R", &RVal, false, false, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        EnterExampleCircuit();
        *c.value = 0.0;
        CalculateCircuit();
        SCOPED_TRACE(c.input);
        EXPECT_EQ(XC == inf, c.infXC);
        EXPECT_EQ(FRes == inf, c.infFRes);
        EXPECT_EQ(LRes == inf, c.infLRes);
        EXPECT_EQ(CRes == inf, c.infCRes);
        EXPECT_EQ(Q == inf, c.infQ);
        EXPECT_EQ(XL == 0.0, c.zeroXL);
        EXPECT_EQ(Q == 0.0, c.zeroQ);
        for (double v : {XL, XC, FRes, LRes, CRes, Q}) {
            EXPECT_FALSE(std::isnan(v));
        }
    }
}

TEST(CalculateCircuit, DegenerateInputsGiveNotANumber)
{
    EnterExampleCircuit();
    RVal = 0;
    FVal = 0;
    CalculateCircuit();
    EXPECT_TRUE(std::isnan(Q)) << "0 / 0";

    EnterExampleCircuit();
    CVal = -1;
    CalculateCircuit();
    EXPECT_TRUE(std::isnan(FRes)) << "square root of a negative 1/LC";

    EnterExampleCircuit();
    CVal = -1;
    LVal = -1;
    CalculateCircuit();
    EXPECT_EQ(FRes, 5032.925461578977) << "two negative values give an ordinary resonance";
}

TEST(CalculateCircuit, AtResonanceTheReactancesMeet)
{
    EnterExampleCircuit();
    CalculateCircuit();
    FVal = FRes;
    FMult = 1;
    CalculateCircuit();
    EXPECT_NEAR(XL, XC, 1e-12 * XL);
    EXPECT_EQ(LRes, 0.0009999999999999998);
    EXPECT_NEAR(CRes, C, 1e-15 * C);
}

TEST(CalculateCircuit, MultiplierAndNumberAreInterchangeable)
{
    EnterExampleCircuit();
    CalculateCircuit();
    const double before[] = {XL, XC, FRes, LRes, CRes, Q};

    EnterExampleCircuit();
    LVal = 1000;
    LMult = 1e-6;
    FVal = 1;
    FMult = 1000;
    RVal = 1000;
    RMult = 0.001;
    CalculateCircuit();
    const double after[] = {XL, XC, FRes, LRes, CRes, Q};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(before[i], after[i]) << "result " << i;
    }
}

} // namespace
