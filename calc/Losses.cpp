#include "Calculations.h"
#include "ProgramState.h"

void CalculateLosses()
{
    // Without added losses RTot is R itself, a negative zero's sign kept, so that the
    // figures are bit for bit those of R alone.
    RTot = ESR == 0.0 && RExt == 0.0 ? R : R + ESR + RExt;
}
