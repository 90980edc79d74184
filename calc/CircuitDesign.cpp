#include <algorithm>
#include <cmath>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

// The resonance of two parts, each scaled by a factor (1 for a part as it is, 1 ± a
// tolerance for a part at the end of its range): PartL × PartLFactor with
// PartC × PartCFactor gives PartFRes.
double PartL, PartLFactor, PartC, PartCFactor;
double PartFRes;

// The design's own resonance, which the half-power band is worked from.
double DesignFRes;

// PairOfOneSign: whether PairA and PairB are finite, nonzero and of one sign. Then a
// formula in their magnitudes or square roots means what one in their product or quotient
// does, and is taken where that one leaves the normal doubles.
double PairA, PairB;
bool PairOfOneSign;
void CheckPair()
{
    PairOfOneSign = std::isfinite(PairA) && std::isfinite(PairB) && PairA != 0.0 && PairB != 0.0 &&
                    std::signbit(PairA) == std::signbit(PairB);
}

void PartsResonance()
{
    const double l = PartL * PartLFactor;
    const double c = PartC * PartCFactor;
    const double lc = l * c;
    // The calculator's formula, bit for bit, wherever none of its steps leaves the
    // normal doubles.
    PartFRes = std::sqrt(1.0 / lc) / kTwoPi;
    if (std::isnormal(l) && std::isnormal(c) && std::isnormal(lc) && std::isnormal(1.0 / lc)) {
        return;
    }
    // Parts whose product is past the doubles, or whose reciprocal is, can still
    // resonate at a normal frequency: the square roots are taken first, and each step
    // then stays in range unless the frequency itself does not.
    PairA = PartL;
    PairB = PartC;
    CheckPair();
    if (PairOfOneSign && PartLFactor > 0.0 && PartCFactor > 0.0) {
        PartFRes = 1.0 / (kTwoPi * (std::sqrt(std::abs(PartL)) * std::sqrt(PartLFactor))) /
                   (std::sqrt(std::abs(PartC)) * std::sqrt(PartCFactor));
    }
}

// Z0, QCirc, BW and RDyn, with the series circuit's whole resistance. Each is first worked as its
// formula has it; where a step of that leaves the normal doubles while the parts are finite,
// nonzero and of one sign, the same quantity is worked in an order whose steps stay in range
// wherever the result does.
void CircuitFigures()
{
    PairA = L;
    PairB = C;
    CheckPair();
    const bool partsOfOneSign = PairOfOneSign;

    const double quotient = L / C;
    Z0 = std::sqrt(quotient);
    if (!std::isnormal(quotient) && partsOfOneSign) {
        Z0 = std::sqrt(std::abs(L)) / std::sqrt(std::abs(C));
    }
    QCirc = Z0 / RTot;

    PartL = L;
    PartC = C;
    PartLFactor = PartCFactor = 1.0;
    PartsResonance();
    DesignFRes = PartFRes;
    BW = DesignFRes / QCirc;
    // f₀ / Q is RTot / (2π L); 2π L stays in range for L below 1, RTot / 2π for L above.
    if (!(std::isnormal(DesignFRes) && std::isnormal(QCirc) && std::isnormal(BW)) &&
        partsOfOneSign && std::isfinite(RTot) && RTot != 0.0) {
        const double l = std::abs(L);
        BW = l < 1.0 ? RTot / (kTwoPi * l) : RTot / kTwoPi / l;
    }

    RDyn = L / (C * RTot);
    // L / (C RTot) is Z0 × QCirc, one product.
    if (!(std::isnormal(C * RTot) && std::isnormal(RDyn)) && std::isfinite(Z0) && Z0 != 0.0 &&
        std::isfinite(QCirc) && QCirc != 0.0) {
        RDyn = Z0 * QCirc;
    }
    // The tank's impedance at resonance needs a resonance: parts of opposite signs
    // have none, and Z0 and QCirc are undefined, though L / (C RTot) may be positive.
    if (std::isnan(Z0) || std::isnan(QCirc)) {
        RDyn = NAN;
    }
}

// FLow and FHigh, from f₀ and Q. With u = 1 / 2Q the band's ends are f₀ (√(1 + u²) ± u);
// worked so, or for a broad band (Q below 1) from its limits BW and 1 / (2π C RTot) as
// BW (1 + k) / 2 and 2 / (2π C RTot (1 + k)) with k = √(1 + 4Q²), no digits cancel where
// the band is far wider than f₀ (as in √(f₀² + (BW/2)²) − BW/2) and no square leaves
// the doubles.
void HalfPowerBand()
{
    // A negative resistance feeds the circuit instead of damping it: its response has
    // no half-power points, and the formula's two frequencies would only swap over.
    // Without a bandwidth there is no band either.
    if (RTot < 0.0 || std::isnan(BW)) {
        FHalf = FLow = FHigh = NAN;
        return;
    }
    PairA = L;
    PairB = C;
    CheckPair();
    if (QCirc < 1.0 && PairOfOneSign && std::isfinite(RTot)) {
        const double k = std::hypot(1.0, 2.0 * QCirc);
        // 1 / (2π C RTot) with the smaller of C and RTot taken first, which keeps 2π times it
        // and its reciprocal in range.
        const double c = std::abs(C);
        const double smaller = std::min(c, RTot);
        const double larger = std::max(c, RTot);
        FHalf = BW * (k / 2.0);
        FHigh = BW * ((1.0 + k) / 2.0);
        FLow = 1.0 / (kTwoPi * smaller) / larger * (2.0 / (1.0 + k));
        return;
    }
    const double u = 0.5 / QCirc;
    const double spread = std::hypot(1.0, u) + u;
    FHalf = DesignFRes * std::hypot(1.0, u);
    FHigh = DesignFRes * spread;
    FLow = DesignFRes / spread;
}

} // namespace

void CalculateDesign()
{
    CalculateLosses();
    CircuitFigures();
    HalfPowerBand();
    CalculateTank();
    SolveParts();

    // The parts to be hit, and the other part each is to resonate with at F: the parts
    // solved for, or the calculator's L and C and the parts that resonate with them.
    const bool solving = SolveFrom == 1.0 || SolveFrom == 2.0;
    const double cTarget = solving ? CSolve : CRes;
    const double lTarget = solving ? LSolve : LRes;
    const double lOther = solving ? LSolve : L;
    const double cOther = solving ? CSolve : C;

    // A target that is not positive and finite gives not-a-number parts, and with them
    // not-a-number frequencies and errors. A series value past the largest double is
    // no part at all: the part is infinite, its frequency and error not a number.
    StdTarget = cTarget;
    FindStandardValues();
    CStdLo = StdBelow;
    CStdHi = StdAbove;
    PartL = lOther;
    PartC = CStdLo;
    PartsResonance();
    FResCLo = PartFRes;
    PartC = CStdHi;
    PartsResonance();
    FResCHi = std::isinf(CStdHi) ? NAN : PartFRes;
    ErrCLo = (FResCLo - F) / F * 100.0;
    ErrCHi = (FResCHi - F) / F * 100.0;

    StdTarget = lTarget;
    FindStandardValues();
    LStdLo = StdBelow;
    LStdHi = StdAbove;
    PartC = cOther;
    PartL = LStdLo;
    PartsResonance();
    FResLLo = PartFRes;
    PartL = LStdHi;
    PartsResonance();
    FResLHi = std::isinf(LStdHi) ? NAN : PartFRes;
    ErrLLo = (FResLLo - F) / F * 100.0;
    ErrLHi = (FResLHi - F) / F * 100.0;

    // The pairs' frequencies and errors as the neighbours'.
    FindStandardPairs();
    PartL = lOther;
    PartC = CPar;
    PartsResonance();
    FResCPar = PartFRes;
    PartC = CSer;
    PartsResonance();
    FResCSer = PartFRes;
    PartC = cOther;
    PartL = LPar;
    PartsResonance();
    FResLPar = PartFRes;
    PartL = LSer;
    PartsResonance();
    FResLSer = PartFRes;
    ErrCPar = (FResCPar - F) / F * 100.0;
    ErrCSer = (FResCSer - F) / F * 100.0;
    ErrLPar = (FResLPar - F) / F * 100.0;
    ErrLSer = (FResLSer - F) / F * 100.0;

    PartL = L;
    PartC = C;
    PartLFactor = 1.0 + LTol / 100.0;
    PartCFactor = 1.0 + CTol / 100.0;
    PartsResonance();
    FResMin = PartFRes;
    PartLFactor = 1.0 - LTol / 100.0;
    PartCFactor = 1.0 - CTol / 100.0;
    PartsResonance();
    FResMax = PartFRes;
}
