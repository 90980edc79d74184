#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

const int* PairMantissas;
int PairMantissaCount, PairDigits;

// The values of the chosen series from a thousandth of the target to a thousand times
// it, rising: at most six decades and the part of a seventh.
constexpr int kMaxCandidates = 7 * 96;
double Candidates[kMaxCandidates];
int CandidateCount;
double PairTarget;

// Whether the parts for PairTarget add in parallel (capacitors) or in series (inductors).
bool PartsAddInParallel;

// TrialValue is TrialA and TrialB in parallel (PairReciprocal) or in series, for parts
// that add (capacitors in parallel, inductors in series) or whose reciprocals do.
bool PairReciprocal;
double TrialA, TrialB, TrialValue;

// The pair nearest the target, BestA at most BestB; not a number where there is none.
double BestA, BestB, BestValue;

void ChoosePairSeries()
{
    PairMantissas = nullptr;
    if (Series == 6.0) {
        PairMantissas = E6, PairMantissaCount = 6, PairDigits = 2;
    } else if (Series == 12.0) {
        PairMantissas = E12, PairMantissaCount = 12, PairDigits = 2;
    } else if (Series == 24.0) {
        PairMantissas = E24, PairMantissaCount = 24, PairDigits = 2;
    } else if (Series == 48.0) {
        PairMantissas = E48, PairMantissaCount = 48, PairDigits = 3;
    } else if (Series == 96.0) {
        PairMantissas = E96, PairMantissaCount = 96, PairDigits = 3;
    }
}

// The series' values of nine decades about a target's, each the double nearest its
// decimal number, read from its text as the neighbours' are; values past the doubles are
// no parts. Reading them is most of a search's cost, and a Design update mostly asks for
// the decades it asked for last, so the last decades read are kept for each kind of part,
// 0 for capacitors and 1 for inductors.
constexpr int kSpanDecades = 9;
double SpanValues[2][kSpanDecades * 96];
int SpanCount[2];
const int* SpanMantissas[2];
int SpanDecade[2];

void ListCandidates()
{
    const int kind = PartsAddInParallel ? 0 : 1;
    const int decade = static_cast<int>(std::floor(std::log10(PairTarget)));
    if (SpanMantissas[kind] != PairMantissas || SpanDecade[kind] != decade) {
        SpanMantissas[kind] = PairMantissas;
        SpanDecade[kind] = decade;
        SpanCount[kind] = 0;
        for (int d = decade - kSpanDecades / 2; d <= decade + kSpanDecades / 2; ++d) {
            for (int k = 0; k < PairMantissaCount; ++k) {
                char text[16];
                char* end = std::to_chars(text, text + 3, PairMantissas[k]).ptr;
                *end++ = 'e';
                end = std::to_chars(end, text + sizeof text, d - (PairDigits - 1)).ptr;
                double value = 0.0;
                if (std::from_chars(text, end, value).ec == std::errc() && value > 0.0) {
                    SpanValues[kind][SpanCount[kind]++] = value;
                }
            }
        }
    }
    CandidateCount = 0;
    const double lowest = PairTarget / 1000.0;
    const double highest = PairTarget * 1000.0;
    for (int k = 0; k < SpanCount[kind]; ++k) {
        const double value = SpanValues[kind][k];
        if (value >= lowest && value <= highest && CandidateCount < kMaxCandidates) {
            Candidates[CandidateCount++] = value;
        }
    }
}

// In parallel as a / (1 + a / b), with a the smaller, whose steps stay in range for any
// two positive doubles.
void TrialPair()
{
    TrialValue = PairReciprocal ? TrialA / (1.0 + TrialA / TrialB) : TrialA + TrialB;
}

// Every pair of candidates, a at most b, is weighed: the pair's value rises with b for a
// given a, each rounded step of either formula keeping the order, so of the b for one a
// the nearest the target is one of the two either side of the first b whose pair reaches
// it. That first b moves only down as a rises, since the value rises with a too (the
// values are a percent or more apart, far more than a rounding), so one pass down the
// candidates finds it for every a. Of equally near pairs the first, by a and then b, is
// kept.
void FindBestPair()
{
    BestA = BestB = BestValue = NAN;
    double bestOff = INFINITY;
    int first = CandidateCount;
    for (int i = 0; i < CandidateCount; ++i) {
        TrialA = Candidates[i];
        while (first > 0) {
            TrialB = Candidates[first - 1];
            TrialPair();
            if (!(TrialValue >= PairTarget)) {
                break;
            }
            --first;
        }
        const int reach = std::max(i, first);
        for (int j = reach - 1; j <= reach; ++j) {
            if (j < i || j >= CandidateCount) {
                continue;
            }
            TrialB = Candidates[j];
            TrialPair();
            const double off = std::abs(TrialValue - PairTarget);
            if (off < bestOff) {
                bestOff = off;
                BestA = TrialA;
                BestB = TrialB;
                BestValue = TrialValue;
            }
        }
    }
}

// Both pairs for PairTarget, in parallel (Par…) and in series (Ser…), for parts that add
// in parallel (capacitors) or in series (inductors).
double ParA, ParB, ParValue, SerA, SerB, SerValue;
void FindPairsForTarget()
{
    CandidateCount = 0;
    if (PairMantissas != nullptr && PairTarget > 0.0 && PairTarget <= DBL_MAX) {
        ListCandidates();
    }
    PairReciprocal = !PartsAddInParallel;
    FindBestPair();
    ParA = BestA, ParB = BestB, ParValue = BestValue;
    PairReciprocal = PartsAddInParallel;
    FindBestPair();
    SerA = BestA, SerB = BestB, SerValue = BestValue;
}

} // namespace

void FindStandardPairs()
{
    ChoosePairSeries();
    const bool solving = SolveFrom == 1.0 || SolveFrom == 2.0;

    // Capacitances add in parallel.
    PairTarget = solving ? CSolve : CRes;
    PartsAddInParallel = true;
    FindPairsForTarget();
    CParA = ParA, CParB = ParB, CPar = ParValue;
    CSerA = SerA, CSerB = SerB, CSer = SerValue;

    // Inductances add in series.
    PairTarget = solving ? LSolve : LRes;
    PartsAddInParallel = false;
    FindPairsForTarget();
    LParA = ParA, LParB = ParB, LPar = ParValue;
    LSerA = SerA, LSerB = SerB, LSer = SerValue;
}
