#pragma once

#include <array>
#include <vector>

#include "ProgramState.h"

// What the core handed to the chart: one entry per PaintPlot call, holding the
// sweep arrays as they stood at that moment.
struct PlotSnapshot
{
    std::array<double, kSweepPoints> f, Omc, XLc, XCc, ZSc;
};

std::vector<PlotSnapshot>& PaintPlotCalls();
