#pragma once

#include <vector>

#include "LogAxisRange.h"

// A view zoomed in beyond the 1-9 steps of a decade has no grid line of its
// own: these are round values inside it (1, 2 or 5 times a power of ten
// apart), in decades, with the significant digits that tell them apart.
struct RoundSteps
{
    std::vector<double> at; // decades, increasing
    int digits = 1;
};

// At most `most` values strictly inside the view; none when the view holds a
// whole 1-9 step already or is not a finite span.
RoundSteps RoundStepsInside(const LogSpan& view, int most);
