#include "PaintPlotRecorder.h"

#include <algorithm>

std::vector<PlotSnapshot>& PaintPlotCalls()
{
    static std::vector<PlotSnapshot> calls;
    return calls;
}

void PaintPlot()
{
    PlotSnapshot s;
    std::copy(std::begin(f), std::end(f), s.f.begin());
    std::copy(std::begin(Omc), std::end(Omc), s.Omc.begin());
    std::copy(std::begin(XLc), std::end(XLc), s.XLc.begin());
    std::copy(std::begin(XCc), std::end(XCc), s.XCc.begin());
    std::copy(std::begin(ZSc), std::end(ZSc), s.ZSc.begin());
    PaintPlotCalls().push_back(s);
}
