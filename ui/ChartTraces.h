#pragma once

#include <cstdint>
#include <span>

// One trace of the chart, each against the sweep's frequencies f.
struct ChartTrace
{
    std::int32_t* handle; // where the program state keeps the trace's handle
    const double* y;      // the sweep array it draws, of kSweepPoints values
    int colour;           // 0xRRGGBB
    const char* label;    // its name in the legend and the description
    const char* column;   // its heading in the copied table
    const char* quantity; // what its values are, as the y axis names them
    // The key, a letter, that shows or hides a trace drawn only on request;
    // nullptr for a trace always shown.
    const char* key;
    // Drawn against the graph's side axis, in degrees, rather than the value axis.
    bool side;
};

// The chart's traces in the order they are plotted: the inductive and the
// capacitive reactance first, then those shown on request.
std::span<const ChartTrace> ChartTraces();
