#include "GraphApi.h"
#include "ProgramText.h"
#include "RunTime.h"
#include "RunTimeState.h"

int PlotXY(int panel, int control, const double* x, const double* y, int count, int xType,
           int yType, int, int, int, int, int colour)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !x || !y || count < 0 || xType != kDataDouble || yType != kDataDouble) {
        return kFailure;
    }
    return g->plot(x, y, count, colour);
}

int DeleteGraphPlot(int panel, int control, int plot, int)
{
    GraphApi* g = FindGraph(panel, control);
    return g && g->deletePlot(plot) ? 0 : kFailure;
}

int ProcessDrawEvents()
{
    if (!State().app) {
        return kFailure;
    }
    // Only the repaints already asked for, after the layouts they depend on, so
    // no callback runs meanwhile. A full processEvents would also run the
    // graph's deferred update while the chart has deleted its traces and not yet
    // replotted them, and undoing that empty state costs more than the plot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return 0;
}

int SetPlotAttribute(int panel, int control, int plot, int attribute, const char* value)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !value) {
        return kFailure;
    }
    switch (attribute) {
    case kAttrTraceLabel:
        return g->setPlotLabel(plot, ProgramText(value)) ? 0 : kFailure;
    case kAttrTraceColumn:
        return g->setPlotColumn(plot, ProgramText(value)) ? 0 : kFailure;
    case kAttrTraceQuantity:
        return g->setPlotQuantity(plot, ProgramText(value)) ? 0 : kFailure;
    case kAttrTraceKey:
        // A key is pressed, not read: it is never translated.
        return g->setPlotKey(plot, QString::fromUtf8(value)) ? 0 : kFailure;
    case kAttrTraceAxis: {
        const QString axis = QString::fromUtf8(value);
        if (axis != u"side" && axis != u"value") {
            return kFailure;
        }
        return g->setPlotSide(plot, axis == u"side") ? 0 : kFailure;
    }
    default:
        return kFailure;
    }
}

int GetGraphCursorIndex(int panel, int control, int cursor, int* plot, int* index)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !plot || !index) {
        return kFailure;
    }
    return g->cursorIndex(cursor, *plot, *index) ? 0 : kFailure;
}

int GetGraphSpan(int panel, int control, double* lo, double* hi)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !lo || !hi) {
        return kFailure;
    }
    const std::optional<GraphApi::Span> span = g->span();
    if (!span) {
        return kFailure;
    }
    *lo = span->lo;
    *hi = span->hi;
    return span->first ? kGraphFirstView : 0;
}

int SetGraphMarker(int panel, int control, int marker, double x, const char* name)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !name) {
        return kFailure;
    }
    return g->setMarker(marker, x, ProgramText(name)) ? 0 : kFailure;
}

int SetGraphBand(int panel, int control, int band, double lo, double hi, const char* name)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !name) {
        return kFailure;
    }
    return g->setBand(band, lo, hi, ProgramText(name)) ? 0 : kFailure;
}

int SetGraphBandNote(int panel, int control, int band, const char* note)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !note) {
        return kFailure;
    }
    return g->setBandNote(band, *note ? ProgramText(note) : QString()) ? 0 : kFailure;
}

int SetGraphBandValue(int panel, int control, int band, int part, double value, const char* unit)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !unit) {
        return kFailure;
    }
    // A unit is a symbol, never translated.
    return g->setBandValue(band, part, value, QString::fromUtf8(unit)) ? 0 : kFailure;
}

int SetGraphTitleValue(int panel, int control, int part, const char* name, double value,
                       const char* unit)
{
    GraphApi* g = FindGraph(panel, control);
    if (!g || !name || !unit) {
        return kFailure;
    }
    g->setTitleValue(part, ProgramText(name), value, QString::fromUtf8(unit));
    return 0;
}
