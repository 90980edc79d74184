#include <cfloat>
#include <cmath>

#include "Calculations.h"
#include "ProgramState.h"

void SolveParts()
{
    LSolve = CSolve = NAN;
    double z0 = NAN;
    if (SolveFrom == 1.0) {
        z0 = Z0Want;
    } else if (SolveFrom == 2.0) {
        if (Topology == 1.0) {
            SolveTank();
            return;
        }
        // Q = F / BW, and the series circuit's Q is Z₀ over its whole resistance.
        CalculateLosses();
        z0 = F / BWWant * RTot;
    } else {
        return;
    }
    // Parts that are not positive and finite do nothing at F.
    if (!(F > 0.0 && F <= DBL_MAX && z0 > 0.0 && z0 <= DBL_MAX)) {
        return;
    }
    LSolve = z0 / (kTwoPi * F);
    CSolve = 1.0 / (kTwoPi * F * z0);
}
