#include "GraphInspector.h"

#include <algorithm>

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>

#include "GraphControl.h"

int GraphInspector::traceCount() const
{
    return static_cast<int>(graph_.traces_.size());
}

QString GraphInspector::traceLabel(int handle) const
{
    for (const auto& trace : graph_.traces_) {
        if (trace.handle == handle) {
            return trace.label;
        }
    }
    return QString();
}

std::vector<double> GraphInspector::traceY(int handle) const
{
    for (const auto& trace : graph_.traces_) {
        if (trace.handle == handle) {
            return trace.y;
        }
    }
    return {};
}

int GraphInspector::cursorPosition() const
{
    return graph_.cursorPosition();
}

bool GraphInspector::cursorLineShown() const
{
    return graph_.cursorLine_->isVisible();
}

int GraphInspector::cursorMarkersShown() const
{
    return static_cast<int>(std::count_if(graph_.cursorMarkers_.begin(),
                                          graph_.cursorMarkers_.end(),
                                          [](const auto* m) { return m->isVisible(); }));
}

QString GraphInspector::note() const
{
    return graph_.note_->isVisible() ? graph_.note_->text() : QString();
}
