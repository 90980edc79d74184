#include <bit>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdint>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

// The tank in its own units: frequencies as multiples x of f₀ = 1 / (2π √(LC)) and
// admittances as multiples of 1 / Z₀, Z₀ = √(L/C). Its response then hangs on three
// numbers alone, r = R / Z₀, e = ESR / Z₀ and g = Z₀ / RLoad, and no step leaves the
// doubles where the parts and the figures are normal, however far from 1 they are.
double TankR, TankE, TankG;

// At the frequency TankX: |y|, the tank's admittance in units of 1 / Z₀, in TankY, and
// the slope of |y|² in TankSlope, negative while |Z| rises with the frequency.
double TankX, TankY, TankSlope;

// The tank's figures in its own units; not a number where it has none. TankPeakX is 0
// where |Z| is largest at 0 Hz.
double TankZeroX, TankPeakX, TankPeakY, TankLowX, TankHighX;

// The ends of a bracket, the double halfway between them in their order, and whether
// any double is left between them.
double BracketLo, BracketHi, BracketMid;
bool BracketOpen;

// y = 1 / (r + jx) + jx / (1 + jxe) + g, and d|y|²/dx = 2 Re(ȳ dy/dx) with
// dy/dx = −j (1 / (r + jx)² + (j / (1 + jxe))²). Only its sign is wanted, so above x = 1
// it is taken times x², as −j ((x / (r + jx))² + (jx / (1 + jxe))²): far above f₀ the
// slope falls as 1 / x³, and its squares would otherwise leave the normal doubles long
// before x does. No step divides by x.
void TankAdmittance()
{
    const std::complex<double> j(0.0, 1.0);
    const std::complex<double> coil = 1.0 / std::complex<double>(TankR, TankX);
    const std::complex<double> cap =
        std::complex<double>(0.0, TankX) / std::complex<double>(1.0, TankX * TankE);
    const std::complex<double> y = coil + cap + TankG;
    TankY = std::abs(y);
    std::complex<double> coilTerm = coil;
    std::complex<double> capTerm = j / std::complex<double>(1.0, TankX * TankE);
    if (TankX > 1.0) {
        coilTerm = std::complex<double>(TankX, 0.0) / std::complex<double>(TankR, TankX);
        capTerm = cap;
    }
    const std::complex<double> slope = -j * (coilTerm * coilTerm + capTerm * capTerm);
    TankSlope = std::real(std::conj(y) * slope);
}

// Positive doubles rise with their bit patterns, so halving the distance between the
// patterns halves the doubles left between the ends: in at most 64 steps they are
// adjacent, and the bracket holds its point to the last bit a double allows.
void BracketMidpoint()
{
    const std::uint64_t lo = std::bit_cast<std::uint64_t>(BracketLo);
    const std::uint64_t hi = std::bit_cast<std::uint64_t>(BracketHi);
    BracketOpen = hi - lo > 1;
    BracketMid = std::bit_cast<double>(lo + (hi - lo) / 2);
}

// The |Z| maximum is where the slope of |y|² turns from negative to positive. The
// bracket grows from x = 1 by doubling or halving until the slope's sign changes, and
// is then closed on the sign change; of its two adjacent ends the one with the larger
// |Z| is the peak. Where the slope is positive down to the smallest normal x, |Z| is
// largest at 0 Hz; where it never turns positive up to the largest, |Z| has no maximum.
void FindTankPeak()
{
    TankX = 1.0;
    TankAdmittance();
    if (TankSlope < 0.0) {
        BracketLo = 1.0;
        BracketHi = 2.0;
        TankX = BracketHi;
        TankAdmittance();
        // A slope that has rounded to 0 is no turn: far above f₀, |Z| can creep up to
        // a bound it never reaches, ESR with no load.
        while (TankSlope <= 0.0 && BracketHi < DBL_MAX / 2.0) {
            BracketLo = BracketHi;
            BracketHi *= 2.0;
            TankX = BracketHi;
            TankAdmittance();
        }
        if (!(TankSlope > 0.0)) {
            TankPeakX = TankPeakY = NAN;
            return;
        }
    } else {
        BracketHi = 1.0;
        BracketLo = 0.5;
        TankX = BracketLo;
        TankAdmittance();
        while (!(TankSlope < 0.0) && BracketLo > DBL_MIN) {
            BracketHi = BracketLo;
            BracketLo /= 2.0;
            TankX = BracketLo;
            TankAdmittance();
        }
        if (!(TankSlope < 0.0)) {
            TankPeakX = 0.0;
            TankX = 0.0;
            TankAdmittance();
            TankPeakY = TankY;
            return;
        }
    }
    for (BracketMidpoint(); BracketOpen; BracketMidpoint()) {
        TankX = BracketMid;
        TankAdmittance();
        if (TankSlope < 0.0) {
            BracketLo = BracketMid;
        } else {
            BracketHi = BracketMid;
        }
    }
    TankX = BracketHi;
    TankAdmittance();
    TankPeakX = BracketHi;
    TankPeakY = TankY;
    TankX = BracketLo;
    TankAdmittance();
    if (TankY <= TankPeakY) {
        TankPeakX = BracketLo;
        TankPeakY = TankY;
    }
}

// Closes the bracket on the point where |y| crosses HalfPowerY, |y| being at least it at
// the end that BracketLoAbove names, and keeps the end nearer the crossing.
double HalfPowerY;
bool BracketLoAbove;
double CrossingX;
void CloseOnHalfPower()
{
    for (BracketMidpoint(); BracketOpen; BracketMidpoint()) {
        TankX = BracketMid;
        TankAdmittance();
        if ((TankY >= HalfPowerY) == BracketLoAbove) {
            BracketLo = BracketMid;
        } else {
            BracketHi = BracketMid;
        }
    }
    TankX = BracketLo;
    TankAdmittance();
    const double offLo = std::abs(TankY - HalfPowerY);
    TankX = BracketHi;
    TankAdmittance();
    CrossingX = std::abs(TankY - HalfPowerY) < offLo ? BracketHi : BracketLo;
}

// The half-power frequencies: where |Z| is the maximum / √2, that is where |y| is √2
// times its least, the nearest either side of the peak. The bracket steps away from the
// peak by doubling or halving until |y| has passed that, then closes on the crossing.
void FindTankHalves()
{
    TankLowX = TankHighX = NAN;
    if (std::isnan(TankPeakX)) {
        return;
    }
    if (TankPeakY == 0.0) {
        // No loss at all: the peak is infinite and the band has no width.
        TankLowX = TankHighX = TankPeakX;
        return;
    }
    HalfPowerY = TankPeakY * std::sqrt(2.0);

    if (TankPeakX > 0.0) {
        BracketHi = TankPeakX;
        BracketLo = TankPeakX / 2.0;
        TankX = BracketLo;
        TankAdmittance();
        while (TankY < HalfPowerY && BracketLo > DBL_MIN) {
            BracketHi = BracketLo;
            BracketLo /= 2.0;
            TankX = BracketLo;
            TankAdmittance();
        }
        if (TankY >= HalfPowerY) {
            BracketLoAbove = true;
            CloseOnHalfPower();
            TankLowX = CrossingX;
        }
    }

    // From a point below the crossing: the peak, or for a peak at 0 Hz the first point
    // down from x = 1 where |y| is under √2 times its least.
    double start = TankPeakX;
    if (start == 0.0) {
        start = 1.0;
        TankX = start;
        TankAdmittance();
        while (TankY >= HalfPowerY && start > DBL_MIN) {
            start /= 2.0;
            TankX = start;
            TankAdmittance();
        }
        if (TankY >= HalfPowerY) {
            return;
        }
    }
    BracketLo = start;
    BracketHi = start * 2.0;
    TankX = BracketHi;
    TankAdmittance();
    while (TankY < HalfPowerY && BracketHi < DBL_MAX / 2.0) {
        BracketLo = BracketHi;
        BracketHi *= 2.0;
        TankX = BracketHi;
        TankAdmittance();
    }
    if (TankY >= HalfPowerY) {
        BracketLoAbove = false;
        CloseOnHalfPower();
        TankHighX = CrossingX;
    }
}

// The zero-phase frequency in the tank's units: ω² = (L − C R²) / (L C (L − C ESR²)) is
// ω₀² (1 − r²) / (1 − e²), each factor worked as (1 − r)(1 + r) so that no square
// leaves the doubles. The phase is zero at 0 Hz where ω² is 0, and nowhere where ω² is
// negative or not finite.
void FindTankZero()
{
    const double ratio = (1.0 - TankR) * (1.0 + TankR) / ((1.0 - TankE) * (1.0 + TankE));
    TankZeroX = ratio >= 0.0 && ratio <= DBL_MAX ? std::sqrt(ratio) : NAN;
}

// The tank's parts, and from them its units; TankPartsValid says whether the tank has a
// response: positive finite parts, losses that are not negative and a load that is not
// negative or zero.
double TankL, TankC, TankF0, TankZ0;
bool TankPartsValid;
void TankUnits()
{
    TankPartsValid = TankL > 0.0 && TankL <= DBL_MAX && TankC > 0.0 && TankC <= DBL_MAX &&
                     R >= 0.0 && R <= DBL_MAX && ESR >= 0.0 && ESR <= DBL_MAX && RLoad > 0.0;
    const double rootL = std::sqrt(TankL);
    const double rootC = std::sqrt(TankC);
    TankF0 = 1.0 / (kTwoPi * rootL) / rootC;
    TankZ0 = rootL / rootC;
    TankR = R / TankZ0;
    TankE = ESR / TankZ0;
    TankG = TankZ0 / RLoad;
}

// The loaded Q of a tank whose characteristic impedance is TrialZ0, with the losses and
// the load of the program state, in TrialQ: not a number where it has no band.
double TrialZ0, TrialQ;
void TrialTank()
{
    TankR = R / TrialZ0;
    TankE = ESR / TrialZ0;
    TankG = TrialZ0 / RLoad;
    FindTankPeak();
    FindTankHalves();
    TrialQ = TankPeakX / (TankHighX - TankLowX);
}

} // namespace

void CalculateTank()
{
    TankL = L;
    TankC = C;
    TankUnits();
    if (!TankPartsValid) {
        FZero = ZZero = FPeak = ZPeak = FPLow = FPHigh = BWPar = QLoad = NAN;
        return;
    }
    FindTankZero();
    FZero = TankF0 * TankZeroX;
    ZZero = NAN;
    if (!std::isnan(TankZeroX)) {
        TankX = TankZeroX;
        TankAdmittance();
        ZZero = TankZ0 / TankY;
    }
    FindTankPeak();
    FindTankHalves();
    FPeak = TankF0 * TankPeakX;
    ZPeak = TankZ0 / TankPeakY;
    FPLow = TankF0 * TankLowX;
    FPHigh = TankF0 * TankHighX;
    // The width and the loaded Q in the tank's units, where neither can overflow.
    BWPar = TankF0 * (TankHighX - TankLowX);
    QLoad = TankPeakX / (TankHighX - TankLowX);
}

// The loaded Q hangs on Z₀ alone once the losses and the load are given, and the peak's
// place then sets f₀. Without a load the Q rises with Z₀ without end; with one it rises
// to a greatest value near Z₀ = √((R + ESR) RLoad), where the load takes half the
// power, and falls past it, and the part of the curve past it is taken, where the load
// sets the band. The bracket on Z₀ grows from a first guess by doubling or halving, and
// closes on the Q wanted as the bracket on the frequency does, on the bit patterns.
void SolveTank()
{
    LSolve = CSolve = NAN;
    const double qWant = F / BWWant;
    if (!(F > 0.0 && F <= DBL_MAX && BWWant > 0.0 && qWant > 0.0 && qWant <= DBL_MAX && R >= 0.0 &&
          R <= DBL_MAX && ESR >= 0.0 && ESR <= DBL_MAX && RLoad > 0.0)) {
        return;
    }
    const double loss = R + ESR;
    const bool loaded = RLoad <= DBL_MAX;
    if (!loaded && loss == 0.0) {
        // No loss at all: the band has no width, whatever the parts.
        return;
    }
    double start = qWant * loss;
    if (loaded) {
        start = loss > 0.0 ? std::sqrt(loss) * std::sqrt(RLoad) : RLoad / qWant;
    }
    if (!std::isnormal(start)) {
        return;
    }

    // Where the Q is at least the one wanted: at the bracket's upper end without a load,
    // at its lower end with one. Each trial works the tank's own brackets, so the one
    // on Z₀ is kept apart, in lo and hi.
    const bool highAtLo = loaded;
    double lo = start;
    double hi = start;
    TrialZ0 = start;
    TrialTank();
    if ((TrialQ >= qWant) == highAtLo) {
        hi = start * 2.0;
        TrialZ0 = hi;
        TrialTank();
        while ((TrialQ >= qWant) == highAtLo && hi < DBL_MAX / 2.0) {
            lo = hi;
            hi *= 2.0;
            TrialZ0 = hi;
            TrialTank();
        }
        if ((TrialQ >= qWant) == highAtLo) {
            return;
        }
    } else {
        if (loaded && loss > 0.0) {
            // The Q wanted is past the greatest this tank has.
            return;
        }
        lo = start / 2.0;
        TrialZ0 = lo;
        TrialTank();
        while ((TrialQ >= qWant) != highAtLo && lo > DBL_MIN) {
            hi = lo;
            lo /= 2.0;
            TrialZ0 = lo;
            TrialTank();
        }
        if ((TrialQ >= qWant) != highAtLo) {
            return;
        }
    }
    // Each trial costs three brackets of its own, so this one takes the point where the
    // chord between its ends crosses the Q wanted (the Q is smooth in Z₀), the end kept
    // twice running counting half (the Illinois rule, so that both ends close in), and
    // the midpoint of the bit patterns where no chord can be drawn, where it would land
    // on an end, and every fourth step, so that it closes as the bisection does at worst.
    TrialZ0 = lo;
    TrialTank();
    double offLo = TrialQ - qWant;
    TrialZ0 = hi;
    TrialTank();
    double offHi = TrialQ - qWant;
    int keptEnd = 0;
    BracketLo = lo;
    BracketHi = hi;
    for (int step = 0;; ++step) {
        BracketMidpoint();
        if (!BracketOpen) {
            break;
        }
        TrialZ0 = BracketMid;
        if (step % 4 != 3 && std::isfinite(offLo) && std::isfinite(offHi) && offLo != offHi) {
            const double chord = lo - offLo * ((hi - lo) / (offHi - offLo));
            if (chord > lo && chord < hi) {
                TrialZ0 = chord;
            }
        }
        const double z = TrialZ0;
        TrialTank();
        if ((TrialQ >= qWant) == highAtLo) {
            lo = z;
            offLo = TrialQ - qWant;
            offHi = keptEnd == 1 ? offHi / 2.0 : offHi;
            keptEnd = 1;
        } else {
            hi = z;
            offHi = TrialQ - qWant;
            offLo = keptEnd == -1 ? offLo / 2.0 : offLo;
            keptEnd = -1;
        }
        BracketLo = lo;
        BracketHi = hi;
    }
    TrialZ0 = lo;
    TrialTank();
    const double nearLo = std::abs(TrialQ - qWant);
    TrialZ0 = hi;
    TrialTank();
    if (std::abs(TrialQ - qWant) >= nearLo) {
        TrialZ0 = lo;
        TrialTank();
    }
    // The Q moves by a few roundings between adjacent doubles of Z₀ where it is
    // continuous; a jump there is where the band begins, below which a tank too lossy
    // to fall to half power below its peak has no band: no tank has the Q wanted.
    if (!(std::abs(TrialQ - qWant) <= 1e-9 * qWant)) {
        return;
    }
    if (!(TankPeakX > 0.0)) {
        return;
    }
    const double w0 = kTwoPi * (F / TankPeakX);
    LSolve = TrialZ0 / w0;
    CSolve = 1.0 / w0 / TrialZ0;
}
