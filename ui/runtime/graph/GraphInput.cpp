#include "GraphInput.h"

#include <cmath>

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWheelEvent>

#include "AxisFrame.h"
#include "GraphCursor.h"
#include "GraphToggles.h"

namespace {

constexpr double kFrameTolerance = 4;
constexpr double kZoomStep = 0.8;     // of the view's width per key press or wheel notch
constexpr double kWheelNotch = 120.0; // angle delta of one notch

using Kind = GraphRequest::Kind;

GraphRequest Request(Kind kind)
{
    GraphRequest r;
    r.kind = kind;
    return r;
}

bool InPlot(QPointF p, const QRectF& area)
{
    // The end points lie on the frame, so a press just beside it still counts;
    // a window too small for a plot has nothing to press.
    return !area.isEmpty() &&
           area.adjusted(-kFrameTolerance, -kFrameTolerance, kFrameTolerance, kFrameTolerance)
               .contains(p);
}

} // namespace

GraphInput::GraphInput(const GraphToggles& toggles, int snapKey, int frameKey)
    : toggles_(toggles), snapKey_(snapKey), frameKey_(frameKey)
{
}

GraphRequest GraphInput::keyPressed(const QKeyEvent& event, const GraphInputState& graph) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.matches(QKeySequence::Copy)) {
        return Request(Kind::Copy);
    }
    if (graph.points == 0) {
        return Request(Kind::PassOn);
    }
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_0) {
        return Request(Kind::ResetZoom);
    }
    // '+' needs Shift on many keyboards, and '=' shares its key.
    const bool plus = event.key() == Qt::Key_Plus || event.key() == Qt::Key_Equal;
    const bool minus = event.key() == Qt::Key_Minus;
    if ((plus || minus) && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const LogSpan& view = graph.axes.viewX();
        GraphRequest r = Request(Kind::ZoomX);
        r.at = graph.cursorDecade && view.contains(*graph.cursorDecade) ? *graph.cursorDecade
                                                                        : (view.lo + view.hi) / 2;
        r.factor = plus ? kZoomStep : 1 / kZoomStep;
        return r;
    }
    if (modifiers != Qt::NoModifier) {
        return Request(Kind::PassOn);
    }
    if (toggles_.target(event.key()) != GraphToggles::Target::Nothing) {
        GraphRequest r = Request(Kind::Toggle);
        r.key = event.key();
        return r;
    }
    if (snapKey_ != 0 && event.key() == snapKey_) {
        return Request(Kind::Snap);
    }
    if (frameKey_ != 0 && event.key() == frameKey_) {
        return Request(Kind::Frame);
    }
    const int target = CursorStep(event.key(), graph.cursor, graph.points);
    if (target < 0) {
        return Request(Kind::PassOn);
    }
    GraphRequest r = Request(Kind::MoveCursor);
    r.index = target;
    return r;
}

GraphRequest GraphInput::mousePressed(const QMouseEvent& event, QPointF at,
                                      const GraphInputState& graph)
{
    // Only the left and middle buttons act on the graph; the panel gives right
    // clicks their meaning.
    if (!InPlot(at, graph.plotArea)) {
        // The legend's entries, outside the plot, take their own clicks.
        return Request(Kind::PassOn);
    }
    if (graph.points == 0) {
        return Request(Kind::Nothing);
    }
    const bool pan = event.button() == Qt::MiddleButton ||
                     (event.button() == Qt::LeftButton && (event.modifiers() & Qt::ShiftModifier));
    if (pan) {
        panning_ = true;
        panFrom_ = at;
        panViewX_ = graph.axes.viewX();
        panViewY_ = graph.axes.viewY();
        return Request(Kind::Nothing);
    }
    if (event.button() != Qt::LeftButton) {
        return Request(Kind::Nothing);
    }
    dragging_ = true;
    GraphRequest r = Request(Kind::CursorNear);
    r.at = graph.axes.decadeAtX(at.x());
    return r;
}

GraphRequest GraphInput::mouseMoved(const QMouseEvent& event, QPointF at,
                                    const GraphInputState& graph) const
{
    const QRectF& area = graph.plotArea;
    if (panning_ && !area.isEmpty()) {
        GraphRequest r = Request(Kind::Pan);
        r.fromX = panViewX_;
        r.fromY = panViewY_;
        r.dx = (at.x() - panFrom_.x()) / area.width() * panViewX_.decades();
        r.dy = (at.y() - panFrom_.y()) / area.height() * panViewY_.decades();
        return r;
    }
    if (dragging_ && (event.buttons() & Qt::LeftButton) && graph.points > 0) {
        GraphRequest r = Request(Kind::CursorNear);
        r.at = graph.axes.decadeAtX(at.x());
        return r;
    }
    return Request(Kind::Nothing);
}

GraphRequest GraphInput::mouseReleased(const QMouseEvent& event)
{
    const bool ours = dragging_ || panning_;
    if (event.button() == Qt::LeftButton) {
        dragging_ = false;
    }
    if (event.button() == Qt::LeftButton || event.button() == Qt::MiddleButton) {
        panning_ = false;
    }
    return Request(ours ? Kind::Nothing : Kind::PassOn);
}

GraphRequest GraphInput::mouseDoubleClicked(const QMouseEvent& event) const
{
    return Request(event.button() == Qt::LeftButton ? Kind::ResetZoom : Kind::Nothing);
}

GraphRequest GraphInput::wheelTurned(const QWheelEvent& event, QPointF at,
                                     const GraphInputState& graph) const
{
    const double notches = event.angleDelta().y() / kWheelNotch;
    if (graph.points == 0 || notches == 0 || !InPlot(at, graph.plotArea)) {
        return Request(Kind::Nothing);
    }
    const bool y = event.modifiers() & Qt::ControlModifier;
    GraphRequest r = Request(y ? Kind::ZoomY : Kind::ZoomX);
    r.at = y ? graph.axes.decadeAtY(at.y()) : graph.axes.decadeAtX(at.x());
    r.factor = std::pow(kZoomStep, notches);
    return r;
}
