#include "GraphControl.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLegend>
#include <QMouseEvent>
#include <QValueAxis>
#include <QWheelEvent>

#include "Events.h"
#include "GraphColours.h"
#include "GraphContents.h"
#include "GraphCopy.h"
#include "GraphDescription.h"
#include "LabelBox.h"
#include "LabelPlacement.h"
#include "NumberText.h"
#include "SpokenText.h"
#include "SpokenWords.h"

namespace {

int KeyOf(const QString& letter)
{
    return letter.isEmpty() ? 0 : QKeySequence::fromString(letter)[0].key();
}

// What the keys the layout gives the graph do, in its words.
std::vector<GraphApi::KeyHelp> LayoutKeys(const GraphKind& kind)
{
    std::vector<GraphApi::KeyHelp> keys;
    if (!kind.snapKey.isEmpty()) {
        keys.push_back({kind.snapKey, QCoreApplication::translate("Keys", "Puts the cursor on %1.")
                                          .arg(kind.snapMarkerName)});
    }
    if (!kind.frameKey.isEmpty()) {
        keys.push_back({kind.frameKey,
                        QCoreApplication::translate(
                            "Keys", "Centres the view on %1, its band a third of the view wide.")
                            .arg(kind.snapMarkerName)});
    }
    if (!kind.bandsKey.isEmpty()) {
        keys.push_back({kind.bandsKey,
                        QCoreApplication::translate("Keys", "Shows or hides the shaded bands.")});
    }
    return keys;
}

constexpr double kLabelGap = 4; // pixels between a label and its line, or the next label

// A note on one line, or broken at spaces onto two or three of about even length, so
// that it can stand between lines where it would not fit whole.
std::vector<QString> NoteShapes(const QString& note)
{
    std::vector<QString> shapes{note};
    for (int lines = 2; lines <= 3; ++lines) {
        QStringList broken;
        for (const QString& paragraph : note.split(u'\n')) {
            const qsizetype width = paragraph.size() / lines;
            QString line;
            for (const QString& word : paragraph.split(u' ')) {
                if (!line.isEmpty() && line.size() + 1 + word.size() > width + word.size() / 2) {
                    broken << line;
                    line.clear();
                }
                line += line.isEmpty() ? word : u' ' + word;
            }
            broken << line;
        }
        shapes.push_back(broken.join(u'\n'));
    }
    return shapes;
}

QEvent::Type SyncEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type SpanEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// A free view's half-power band is a third of its width, and its widest
// frame two decades, a tenth to ten times the marker.
constexpr double kBandsInFrame = 3;
constexpr double kWidestFrame = 2;

const QString& SpanKey()
{
    static const QString key = QString::fromLatin1(GraphKind::spanKey);
    return key;
}

} // namespace

GraphControl::GraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent)
    : QChartView(parent), xColumn_(kind.xColumn), yMargin_(kind.yMargin),
      free_(!kind.spanCallback.isEmpty()), snapMarker_(kind.snapMarker), frameBand_(kind.frameBand),
      snapMarkerName_(kind.snapMarkerName), xText_{kind.xTitle, kind.xUnit},
      yText_{kind.yTitle, kind.yUnit}, sideText_{kind.sideTitle, kind.sideUnit, kind.sideLow,
                                                 kind.sideHigh, kind.sideStep},
      toggles_(KeyOf(kind.bandsKey), KeyOf(kind.snapKey), KeyOf(kind.frameKey)),
      input_(toggles_, KeyOf(kind.snapKey), KeyOf(kind.frameKey)), title_(*chart(), changes_),
      layoutKeys_(LayoutKeys(kind))
{
    setAccessibleName(desc.label);
    setFocusPolicy(Qt::StrongFocus);
    // Our own zoom keeps the view on the sweep, or reports it; Qt's rubber band would not.
    setRubberBand(QChartView::NoRubberBand);
    setRenderHint(QPainter::Antialiasing);
    updateDescription();
    // The chart view sets a minimum of its own, smaller than the hint, which the
    // panel's layout would take instead; one set here is larger and stays.
    setMinimumSize(minimumSizeHint());
    if (desc.hidden) {
        hide();
    }
}

GraphControl::~GraphControl() = default;

GraphContents& GraphControl::contents()
{
    if (built()) {
        return *contents_;
    }
    contents_ = std::make_unique<GraphContents>(*this, xText_, yText_, yMargin_, free_,
                                                cursorReadouts_, changes_);
    GraphContents& p = *contents_;
    p.axes.setSide(sideText_);
    p.series.setSideAxis(p.axes.sideAxis());
    p.axes.setLocale(locale());
    p.bands.setLocale(locale());
    // Later: a click may change the legend whose entry sent it.
    p.legend.setOnClick([this](const LegendClick& click) {
        QMetaObject::invokeMethod(
            this, [this, click] { legendClicked(click); }, Qt::QueuedConnection);
    });
    p.cursor.setFocused(hasFocus());
    connect(chart(), &QChart::plotAreaChanged, this, [this] { arrange(); });
    // The chart's background is painted around the plot only, and nothing
    // under it: every pixel of the view is the chart's, and filling the view,
    // the chart and then the plot on a large screen took longer than the rest.
    chart()->setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    applyColours();
    return p;
}

int GraphControl::plot(const double* x, const double* y, int count, int colour)
{
    GraphContents& p = contents();
    noteReplacement();
    const int handle = p.traces.add(x, y, count, colour);
    if (handle == 0) {
        return 0;
    }
    p.cursor.traceAdded(count);
    newChart_ = true;
    sweepIsFirst_ = !resampling_ || firstViewAsked_;
    // The same chart drawn anew keeps its read-outs; a new one is told apart when it is synced.
    if (!resampling_) {
        readoutsTrue_ = false;
    }
    scheduleSync();
    updateDescription();
    return handle;
}

bool GraphControl::deletePlot(int handle)
{
    if (!built() || !contents_->traces.find(handle)) {
        return false;
    }
    noteReplacement();
    contents_->traces.remove(handle);
    toggles_.forget(handle);
    if (!resampling_) {
        readoutsTrue_ = false;
    }
    scheduleSync();
    updateDescription();
    return true;
}

bool GraphControl::setPlotLabel(int handle, const QString& label)
{
    if (!built() || !contents_->traces.setLabel(handle, label)) {
        return false;
    }
    scheduleSync();
    return true;
}

bool GraphControl::setPlotColumn(int handle, const QString& column)
{
    return built() && contents_->traces.setColumn(handle, column);
}

bool GraphControl::setPlotQuantity(int handle, const QString& quantity)
{
    if (!built() || !contents_->traces.setQuantity(handle, quantity)) {
        return false;
    }
    scheduleSync();
    return true;
}

bool GraphControl::setPlotKey(int handle, const QString& key)
{
    if (!built() || !contents_->traces.find(handle) || !IsGraphKey(key) ||
        !toggles_.setTraceKey(handle, KeyOf(key))) {
        return false;
    }
    toggles_.applyTo(contents_->traces);
    // Traces plotted since the last sync are fitted then; one drawn already is
    // taken out of the axes and the legend now.
    if (newChart_) {
        scheduleSync();
        updateDescription();
    } else {
        refitShown();
    }
    return true;
}

bool GraphControl::setPlotSide(int handle, bool side)
{
    GraphContents* p = built() ? contents_.get() : nullptr;
    if (!p || !p->axes.sideAxis() || !p->traces.setSide(handle, side)) {
        return false;
    }
    // Drawn since the last sync, the trace is fitted then; one drawn already now.
    if (newChart_) {
        scheduleSync();
        updateDescription();
    } else {
        refitShown();
    }
    return true;
}

std::vector<GraphApi::KeyHelp> GraphControl::keyHelp() const
{
    std::vector<KeyHelp> keys = layoutKeys_;
    if (!built()) {
        return keys;
    }
    std::vector<int> listed;
    for (const Trace& trace : contents_->traces.traces()) {
        const int key = toggles_.keyOf(trace.handle);
        if (key == 0 || std::find(listed.begin(), listed.end(), key) != listed.end()) {
            continue;
        }
        listed.push_back(key);
        keys.push_back(
            {QKeySequence(key).toString(QKeySequence::NativeText),
             QCoreApplication::translate("Keys", "Shows or hides the trace %1.").arg(trace.label)});
    }
    return keys;
}

bool GraphControl::cursorIndex(int cursor, int& plotHandle, int& index) const
{
    if (cursor != 1 || !built() || contents_->traces.empty()) {
        return false;
    }
    plotHandle = contents_->traces.traces().front().handle;
    index = cursorPosition();
    return true;
}

std::optional<GraphApi::Span> GraphControl::span() const
{
    if (!built() || contents_->traces.empty()) {
        return std::nullopt;
    }
    const LogSpan& x = contents_->axes.viewX();
    return Span{std::pow(10.0, x.lo), std::pow(10.0, x.hi), firstViewAsked_};
}

void GraphControl::noteReplacement()
{
    // A chart the program draws of its own accord replaces any view asked for
    // and not yet drawn: its first view comes instead.
    if (!resampling_ && spanPosted_) {
        QCoreApplication::removePostedEvents(this, SpanEventType());
        spanPosted_ = false;
    }
    if (replaced_ || !built()) {
        return;
    }
    const GraphContents& p = *contents_;
    const int here = cursorPosition();
    std::optional<double> x;
    if (!p.traces.empty() && here >= 0) {
        x = p.traces.traces().front().x[static_cast<std::size_t>(here)];
    }
    replaced_ = Replaced{x, sweepIsFirst_};
}

PositiveExtent GraphControl::reach() const
{
    const GraphContents& p = *contents_;
    if (!free_) {
        return p.traces.xExtent();
    }
    PositiveExtent view;
    if (p.traces.anyDrawable()) {
        view.add(std::pow(10.0, p.axes.viewX().lo));
        view.add(std::pow(10.0, p.axes.viewX().hi));
    }
    return view;
}

PositiveExtent GraphControl::legendReach() const
{
    const GraphContents& p = *contents_;
    if (!free_) {
        return p.traces.xExtent();
    }
    // Every band the view can be taken to is offered, so that the legend does
    // not change as the view moves.
    PositiveExtent anywhere;
    if (p.traces.anyDrawable()) {
        anywhere.add(std::numeric_limits<double>::min());
        anywhere.add(std::numeric_limits<double>::max());
    }
    return anywhere;
}

int GraphControl::cursorPosition() const
{
    return built() ? contents_->cursor.position(contents_->traces) : -1;
}

int GraphControl::pointCount() const
{
    return built() ? contents_->traces.pointCount() : 0;
}

bool GraphControl::setCursorPosition(int index)
{
    if (index < 0 || index >= pointCount()) {
        return false;
    }
    contents_->cursor.set(index);
    cursorMoved();
    return true;
}

void GraphControl::moveCursorByAccess(int index)
{
    if (index >= 0 && index < pointCount()) {
        moveCursorTo(index);
    }
}

bool GraphControl::setMarker(int marker, double x, const QString& name)
{
    GraphContents& p = contents();
    if (!p.markers.set(marker, x, name)) {
        return false;
    }
    // A new chart sets its markers while its sync is on the way, which
    // arranges the markers, the note and the labels once for all of them and
    // for the new axes; laid out here too, each marker set would place every
    // label over the traces again, over the axes about to change.
    if (!syncPosted_) {
        p.markers.draw(p.axes, reach());
        placeLabels();
        updateNote();
    }
    updateDescription();
    return true;
}

bool GraphControl::setBand(int band, double lo, double hi, const QString& name)
{
    if (!contents().bands.set(band, lo, hi, name)) {
        return false;
    }
    scheduleSync();
    updateDescription();
    return true;
}

bool GraphControl::setBandNote(int band, const QString& note)
{
    if (!contents().bands.setNote(band, note)) {
        return false;
    }
    scheduleSync();
    updateDescription();
    return true;
}

bool GraphControl::setBandValue(int band, int part, double value, const QString& unit)
{
    if (!contents().bands.setValue(band, part, value, unit)) {
        return false;
    }
    scheduleSync();
    updateDescription();
    return true;
}

void GraphControl::setTitleValue(int part, const QString& name, double value, const QString& unit)
{
    if (title_.set(part, TitlePart(name, value, unit, locale()))) {
        updateDescription();
    }
}

void GraphControl::setCursorReadouts(std::vector<QPointer<QWidget>> readouts)
{
    cursorReadouts_ = std::move(readouts);
}

void GraphControl::setTraceReadouts(const QString& key, std::vector<QPointer<QWidget>> controls)
{
    const int letter = KeyOf(key);
    std::erase_if(traceReadouts_, [letter](const auto& group) { return group.first == letter; });
    traceReadouts_.emplace_back(letter, std::move(controls));
    showTraceReadouts();
}

void GraphControl::showTraceReadouts()
{
    // The cursor read-outs appear with the first cursor move, from the program.
    const bool cursorShown =
        !cursorReadouts_.empty() && cursorReadouts_.front() && !cursorReadouts_.front()->isHidden();
    for (const auto& [key, controls] : traceReadouts_) {
        const bool shown = cursorShown && toggles_.keyShown(key);
        for (const QPointer<QWidget>& w : controls) {
            if (w && w->isHidden() == shown) {
                w->setVisible(shown);
            }
        }
    }
}

bool GraphControl::event(QEvent* event)
{
    if (event->type() == SyncEventType()) {
        syncPosted_ = false;
        contents();
        sync();
        return true;
    }
    if (event->type() == SpanEventType()) {
        spanPosted_ = false;
        reportSpan();
        return true;
    }
    if (event->type() == QEvent::FontChange) {
        setMinimumSize(minimumSizeHint());
        if (built()) {
            contents_->legend.arrange();
            fitLegend();
        }
    }
    if (!built()) {
        return QChartView::event(event); // the parts take colours and locale when made
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        applyColours();
    }
    // What the whole chart is drawn in: its colours, style, font and language.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange) {
        changes_.bumpAll();
    }
    if (event->type() == QEvent::LocaleChange) {
        contents_->axes.setLocale(locale());
        contents_->bands.setLocale(locale());
        showTraces();
        arrange();
        updateDescription();
    }
    return QChartView::event(event);
}

bool GraphControl::viewportEvent(QEvent* event)
{
    // The chart is drawn the same in an active window as in an inactive one,
    // and its items take no focus: passed on to the scene, the window's
    // activation would only have the chart repaint itself whole.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        return true;
    }
    return QChartView::viewportEvent(event);
}

void GraphControl::showEvent(QShowEvent* event)
{
    contents();
    QChartView::showEvent(event);
}

void GraphControl::scheduleSync()
{
    // The program changes several traces in a row (delete two, plot two, label
    // them); the chart catches up once, ahead of the repaint those changes cause.
    if (!syncPosted_) {
        syncPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(SyncEventType()), Qt::HighEventPriority);
    }
}

void GraphControl::sync()
{
    GraphContents& p = *contents_;
    // Without traces the axes stay as they are: the program deletes its traces
    // and draws before plotting the next ones.
    if (newChart_ && !p.traces.empty()) {
        p.series.clearChanging(p.traces);
        newChart_ = false;
        if (resampling_) {
            // The same chart over the span in view, or its first view again.
            if (firstViewAsked_) {
                p.zoom.fitNewChart();
            } else {
                p.zoom.fitSweep();
            }
            followCursor(true);
        } else {
            // A chart the program drew: its first view, whatever was in view.
            if (spanPosted_) {
                QCoreApplication::removePostedEvents(this, SpanEventType());
                spanPosted_ = false;
            }
            firstViewAsked_ = true;
            p.zoom.fitNewChart();
            // The same chart as before, drawn again after a view drawn anew,
            // keeps the cursor at its frequency.
            const bool again = replaced_ && !replaced_->firstSweep && chartFirst_.sameAs(p.traces);
            chartFirst_ = TracePoints(p.traces);
            // The read-outs hold the values of the chart the cursor last moved
            // on: the same chart drawn again leaves them true.
            readoutsTrue_ = readoutsFor_.sameAs(p.traces);
            if (readoutsTrue_) {
                p.stale.markFresh();
            } else {
                p.stale.markStale(p.traces.anyDrawable());
            }
            followCursor(again);
            announceNewChart_ = true;
        }
        replaced_.reset();
    }
    showTraces();
    arrange();
    updateDescription();
}

void GraphControl::showTraces()
{
    GraphContents& p = *contents_;
    p.axes.setSideShown(p.traces.anySideShown());
    p.series.show(p.traces);
    p.legend.show(p.traces, p.bands.legendEntries(legendReach()));
    p.axes.setYTitle(QuantitiesTitle(p.traces, yText_.title));
    fitLegend();
}

void GraphControl::fitLegend()
{
    // Never so narrow that the widest entry is cut.
    const int need = static_cast<int>(std::ceil(contents_->legend.widestNeed()));
    if (need != legendNeed_) {
        legendNeed_ = need;
        setMinimumSize(minimumSizeHint());
        updateGeometry();
    }
}

QSize GraphControl::minimumSizeHint() const
{
    const QSize lines = MinimumSizeInLines(fontMetrics().height());
    return {std::max(lines.width(), legendNeed_), lines.height()};
}

void GraphControl::arrange()
{
    GraphContents& p = *contents_;
    p.legend.arrange();
    p.axes.arrange();
    p.cursor.draw(p.traces, p.axes);
    p.markers.draw(p.axes, reach());
    p.bands.draw(p.axes, reach());
    updateNote();
    p.stale.placeHint(chart()->plotArea(), p.traces.anyDrawable());
    placeLabels();
}

void GraphControl::placeLabels()
{
    GraphContents& p = *contents_;
    std::vector<double> lines;
    std::vector<LabelRequest> requests;
    std::vector<LabelBox*> boxes;
    for (const MarkerLabel& label : p.markers.shownLabels()) {
        lines.push_back(label.lineX);
        requests.push_back({{label.box->rect().size()}, label.lineX});
        boxes.push_back(label.box);
    }
    LabelBox& hint = p.stale.hintItem();
    const bool hinting = hint.isVisible();
    if (hinting) {
        requests.push_back({p.stale.hintSizes(), std::nullopt});
        boxes.push_back(&hint);
    }
    // A band's note beside the traces; the note that nothing is drawn has the plot to itself.
    QGraphicsSimpleTextItem& note = *p.note;
    const bool bandNote = note.isVisible() && p.traces.anyDrawable();
    if (boxes.empty() && !bandNote) {
        return;
    }
    const QRectF area = chart()->plotArea();
    std::vector<QString> noteShapes;
    if (bandNote) {
        noteShapes = NoteShapes(p.noteText);
        // Measured on an item outside the scene, which repaints nothing.
        QGraphicsSimpleTextItem probe;
        probe.setFont(note.font());
        std::vector<QSizeF> sizes;
        for (const QString& shape : noteShapes) {
            probe.setText(shape);
            sizes.push_back(probe.boundingRect().size());
        }
        requests.push_back({sizes, std::nullopt});
    }
    const std::vector<PlacedLabel> placed =
        PlaceLabels(area, requests, lines, p.cursor.lineX(), kLabelGap,
                    &p.traceCover.of(p.traces, p.axes, area));
    if (hinting) {
        p.stale.setHintShape(placed[boxes.size() - 1].shape);
    }
    if (bandNote) {
        const PlacedLabel& at = placed.back();
        note.setText(noteShapes[static_cast<std::size_t>(at.shape)]);
        note.setPos(at.box.topLeft() - note.boundingRect().topLeft());
    }
    const auto shaded = p.bands.shaded();
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->setPos(WholePixelsInside(placed[k].box, area) - boxes[k]->rect().topLeft());
        boxes[k]->setUnderlay(shaded);
    }
}

void GraphControl::applyColours()
{
    GraphContents& p = *contents_;
    // The chart takes its colours from the palette as it stands, whether its
    // window is active or not; a view whose palette differed between the two
    // would be painted whole again each time its window became active or
    // stopped being, as the chart window does when it is first shown.
    QPalette view = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        view.setBrush(QPalette::Inactive, r, view.brush(QPalette::Active, r));
    }
    viewport()->setPalette(view);
    const GraphColours c = ColoursFor(palette());
    chart()->setBackgroundBrush(c.background);
    chart()->setPlotAreaBackgroundBrush(c.plot);
    chart()->setTitleBrush(c.text);
    p.stale.setHintColours(c.plot, c.text);
    p.axes.setColours(c);
    p.cursor.setColours(c.cursor, c.plot, c.ground);
    p.markers.setColours(c.ground, c.text, c.plot);
    p.bands.setColours(c.plot);
    p.note->setBrush(c.text);
    // The traces and the cursor's dots take their colours for this plot.
    p.series.setGround(c.ground);
    p.legend.setColours(c.text, c.background, c.plot, c.ground);
    showTraces();
    p.cursor.draw(p.traces, p.axes);
}

void GraphControl::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (built() && contents_->picture.paintBackground(*painter)) {
        return;
    }
    QChartView::drawBackground(painter, rect);
    if (!built()) {
        return;
    }
    // The pixels the plot's background does not cover whole, which it is
    // blended onto at its edges as it was onto the chart's own background.
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const QRect inside(
        QPoint(static_cast<int>(std::ceil(plot.left())), static_cast<int>(std::ceil(plot.top()))),
        QPoint(static_cast<int>(std::floor(plot.right())) - 1,
               static_cast<int>(std::floor(plot.bottom())) - 1));
    const QRegion around = QRegion(mapToScene(viewport()->rect()).boundingRect().toAlignedRect()) -
                           (chart()->isPlotAreaBackgroundVisible() ? QRegion(inside) : QRegion());
    for (const QRect& r : around) {
        painter->fillRect(r, chart()->backgroundBrush());
    }
}

void GraphControl::drawItems(QPainter* painter, int count, QGraphicsItem* items[],
                             const QStyleOptionGraphicsItem options[])
{
    if (!built() || !contents_->picture.drawItems(*painter, count, items, options, viewport())) {
        QChartView::drawItems(painter, count, items, options);
    }
}

GraphInputState GraphControl::inputState()
{
    GraphContents& p = contents();
    const int here = cursorPosition();
    std::optional<double> cursorDecade;
    if (here >= 0 && !p.traces.empty()) {
        const double x = p.traces.traces().front().x[static_cast<std::size_t>(here)];
        if (Drawable(x)) {
            cursorDecade = std::log10(x);
        }
    }
    return {p.axes, chart()->plotArea(), p.traces.pointCount(), here, cursorDecade};
}

void GraphControl::keyPressEvent(QKeyEvent* event)
{
    const GraphRequest request = input_.keyPressed(*event, inputState());
    if (request.kind == GraphRequest::Kind::PassOn) {
        QChartView::keyPressEvent(event);
        return;
    }
    perform(request);
    event->accept();
}

void GraphControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const GraphRequest request =
        input_.mousePressed(*event, chartPoint(event->position()), inputState());
    if (request.kind == GraphRequest::Kind::PassOn) {
        QChartView::mousePressEvent(event);
        return;
    }
    perform(request);
}

void GraphControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    perform(input_.mouseMoved(*event, chartPoint(event->position()), inputState()));
}

void GraphControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (input_.mouseReleased(*event).kind == GraphRequest::Kind::PassOn) {
        QChartView::mouseReleaseEvent(event);
    }
    event->accept();
}

void GraphControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    perform(input_.mouseDoubleClicked(*event));
}

void GraphControl::wheelEvent(QWheelEvent* event)
{
    event->accept();
    perform(input_.wheelTurned(*event, chartPoint(event->position()), inputState()));
}

void GraphControl::contextMenuEvent(QContextMenuEvent* event)
{
    // Left to the panel, which watches this widget for it.
    event->ignore();
}

// The cursor's line shows the focus, and nothing else does: the view has no
// frame, and its items take no focus and no input method. Qt's own handling
// would repaint the whole view for each change of focus, as the chart window
// first shown and activated gets it.
void GraphControl::focusInEvent(QFocusEvent* event)
{
    contents().cursor.setFocused(true);
    event->accept();
}

void GraphControl::focusOutEvent(QFocusEvent* event)
{
    contents().cursor.setFocused(false);
    event->accept();
}

QPointF GraphControl::chartPoint(QPointF viewportPosition) const
{
    // Sweep points can lie closer together than a pixel: keep the fraction.
    return chart()->mapFromScene(viewportTransform().inverted().map(viewportPosition));
}

void GraphControl::perform(const GraphRequest& request)
{
    using Kind = GraphRequest::Kind;
    act(request);
    // What the user asked for is said, briefly, even where it changed nothing (the
    // cursor already at the last point): the words say where things stand.
    switch (request.kind) {
    case Kind::MoveCursor:
    case Kind::CursorNear:
    case Kind::Snap:
        Speak(this, CursorWords(words(title())));
        return;
    case Kind::ZoomX:
    case Kind::ResetZoom:
    case Kind::Frame:
        Speak(this, ViewWords(words(title())));
        return;
    default:
        return;
    }
}

void GraphControl::act(const GraphRequest& request)
{
    using Kind = GraphRequest::Kind;
    GraphContents& p = contents();
    switch (request.kind) {
    case Kind::PassOn:
    case Kind::Nothing:
        return;
    case Kind::Copy:
        // What is in view, not the sweep before it.
        if (spanPosted_) {
            reportSpan();
        }
        copyToClipboard();
        return;
    case Kind::ResetZoom:
        if (free_ && (p.axes.zoomed() || !sweepIsFirst_)) {
            const bool anew = awaitNewSweep();
            p.zoom.reset();
            arrangeUnlessAnew(anew);
            updateDescription();
            spanChanged();
            firstViewAsked_ = true;
        } else if (!free_ && p.zoom.reset()) {
            arrange();
            updateDescription();
        }
        return;
    case Kind::ZoomX: {
        const bool anew = awaitNewSweep();
        p.zoom.zoomX(request.at, request.factor);
        arrangeUnlessAnew(anew);
        updateDescription();
        spanChanged();
        return;
    }
    case Kind::ZoomY:
        p.zoom.zoomY(request.at, request.factor);
        arrange();
        updateDescription();
        return;
    case Kind::Pan: {
        const bool anew = awaitNewSweep();
        p.zoom.pan(request.fromX, request.fromY, request.dx, request.dy);
        arrangeUnlessAnew(anew);
        spanChanged();
        return;
    }
    case Kind::MoveCursor:
        moveCursorTo(request.index);
        return;
    case Kind::CursorNear:
        if (const int index = NearestIndex(p.traces.traces().front().x, request.at, p.axes.viewX());
            index >= 0) {
            moveCursorTo(index);
        }
        return;
    case Kind::Toggle:
        toggled(toggles_.press(request.key));
        return;
    case Kind::Snap:
        snapToMarker();
        return;
    case Kind::Frame:
        frameMarker();
        return;
    }
}

void GraphControl::snapToMarker()
{
    GraphContents& p = *contents_;
    const auto marked = p.markers.value(snapMarker_);
    if (!marked) {
        return;
    }
    const double at = std::log10(*marked);
    bool drawnAnew = false;
    if (free_) {
        // A marker out of view is brought to its middle; one in view with no
        // point on it gets a sweep of the view that has one, if the program
        // makes its value a point.
        const LogSpan view = p.axes.viewX();
        if (!view.contains(at)) {
            p.zoom.frame(at, view.decades());
            arrange();
        }
        const std::vector<double>& x = p.traces.traces().front().x;
        if (p.axes.viewX() != view || std::find(x.begin(), x.end(), *marked) == x.end()) {
            firstViewAsked_ = false;
            reportSpan();
            drawnAnew = true;
        }
    }
    const LogSpan everywhere{-1e9, 1e9};
    const int index = NearestIndex(p.traces.traces().front().x, at, everywhere);
    if (index >= 0) {
        moveCursorTo(index, drawnAnew);
    }
}

void GraphControl::frameMarker()
{
    GraphContents& p = *contents_;
    const auto marked = p.markers.value(snapMarker_);
    if (!marked) {
        return;
    }
    // The band's width three times over, or two decades where that is narrower
    // or the band has no width to show.
    double width = kWidestFrame;
    for (const BandSpan& band : p.bands.drawable(legendReach())) {
        if (band.id == frameBand_ && Drawable(band.lo) && band.lo < band.hi) {
            width = std::min(width, kBandsInFrame * (std::log10(band.hi) - std::log10(band.lo)));
        }
    }
    const bool anew = awaitNewSweep();
    p.zoom.frame(std::log10(*marked), width);
    arrangeUnlessAnew(anew);
    updateDescription();
    spanChanged();
}

bool GraphControl::awaitNewSweep()
{
    if (!free_ || !built() || !contents_->traces.anyDrawable()) {
        return false;
    }
    // The program draws the span in view anew: the old sweep is neither laid
    // out in the new view by Qt Charts nor arranged around, only to be
    // replaced before it is painted.
    contents_->series.clearAll();
    return true;
}

void GraphControl::arrangeUnlessAnew(bool anew)
{
    if (!anew) {
        arrange();
    }
}

void GraphControl::spanChanged()
{
    if (!free_ || !built() || !contents_->traces.anyDrawable()) {
        return;
    }
    firstViewAsked_ = false;
    // A wheel's spin or a drag moves the view many times in one pass; the
    // program draws once, for where the view is when the pass has taken them
    // all, and before the repaint they cause.
    if (!spanPosted_) {
        spanPosted_ = true;
        // Ahead of the plot's picture, made again after the program's new
        // sweep is in rather than once for the old sweep in the new view too.
        QCoreApplication::postEvent(this, new QEvent(SpanEventType()), Qt::HighEventPriority + 1);
    }
}

void GraphControl::reportSpan()
{
    if (spanPosted_) {
        QCoreApplication::removePostedEvents(this, SpanEventType());
        spanPosted_ = false;
    }
    GraphContents& p = *contents_;
    // A chart the program has just drawn is taken in first, as a chart of its own.
    if (newChart_) {
        if (syncPosted_) {
            QCoreApplication::removePostedEvents(this, SyncEventType());
            syncPosted_ = false;
        }
        sync();
    }
    resampling_ = true;
    // Not painted until the new traces are in: the program's drawing asks for
    // the repaints pending, which would show the new view over the old sweep.
    setUpdatesEnabled(false);
    report(SpanKey(), kEventCommit);
    if (newChart_) {
        if (syncPosted_) {
            QCoreApplication::removePostedEvents(this, SyncEventType());
            syncPosted_ = false;
        }
        sync();
    } else if (!p.traces.empty()) {
        // Nothing drawn anew: y fits what the traces there are show in view,
        // and the series emptied for a new sweep take their points again.
        p.zoom.fitSweep();
        showTraces();
        arrange();
        updateDescription();
    }
    resampling_ = false;
    setUpdatesEnabled(true);
}

bool GraphControl::moveCursorTo(int index, bool sweepChanged)
{
    GraphContents& p = *contents_;
    if (index == cursorPosition() && !sweepChanged) {
        return false;
    }
    p.cursor.set(index);
    announceNewChart_ = false;
    p.picture.engage();
    writeReadouts();
    cursorMoved();
    return true;
}

void GraphControl::writeReadouts()
{
    GraphContents& p = *contents_;
    report(kEventCommit);
    showTraceReadouts();
    if (!readoutsTrue_) {
        // Whichever sweep of the chart is drawn, the chart is known by its first.
        readoutsFor_ = sweepIsFirst_ ? TracePoints(p.traces) : chartFirst_;
        readoutsTrue_ = true;
    }
    const int here = cursorPosition();
    readoutsX_ = here >= 0 ? p.traces.traces().front().x[static_cast<std::size_t>(here)] : 0;
    // The program has written the read-outs for this point; what is announced
    // of the move now agrees with them.
    p.stale.markFresh();
    p.stale.placeHint(chart()->plotArea(), p.traces.anyDrawable());
}

void GraphControl::followCursor(bool remap)
{
    GraphContents& p = *contents_;
    const std::vector<double>& x = p.traces.traces().front().x;
    const int before = cursorPosition();
    if (remap && replaced_ && replaced_->cursorX && Drawable(*replaced_->cursorX)) {
        const LogSpan everywhere{-1e9, 1e9};
        if (const int index = NearestIndex(x, std::log10(*replaced_->cursorX), everywhere);
            index >= 0) {
            p.cursor.set(index);
        }
    }
    const int here = cursorPosition();
    if (readoutsTrue_ && here >= 0 &&
        !SameBits(std::span(&x[static_cast<std::size_t>(here)], 1), std::span(&readoutsX_, 1))) {
        writeReadouts();
    }
    if (here != before) {
        QAccessibleValueChangeEvent changed(this, here);
        QAccessible::updateAccessibility(&changed);
    }
}

void GraphControl::cursorMoved()
{
    GraphContents& p = *contents_;
    p.cursor.draw(p.traces, p.axes);
    placeLabels();
    updateDescription();
    QAccessibleValueChangeEvent changed(this, cursorPosition());
    QAccessible::updateAccessibility(&changed);
}

void GraphControl::toggled(GraphToggles::Target target)
{
    if (target == GraphToggles::Target::Nothing) {
        return;
    }
    GraphContents& p = *contents_;
    std::vector<bool> shownBefore;
    for (const Trace& trace : p.traces.traces()) {
        shownBefore.push_back(trace.shown);
    }
    if (target == GraphToggles::Target::Bands) {
        p.bands.toggleAll();
    } else {
        toggles_.applyTo(p.traces);
        showTraceReadouts();
    }
    refitShown();
    speakShown(target, shownBefore);
}

void GraphControl::speakShown(GraphToggles::Target target, const std::vector<bool>& shownBefore)
{
    GraphContents& p = *contents_;
    if (target == GraphToggles::Target::Bands) {
        const std::vector<BandSpan> shown = p.bands.shownSpans(p.traces.xExtent());
        if (shown.empty()) {
            Speak(this, QCoreApplication::translate("Chart", "Bands hidden"));
            return;
        }
        QStringList names;
        for (const BandSpan& band : shown) {
            names.append(band.name);
        }
        // A band's name may carry its figures with their units ("±10 %").
        Speak(this, SpokenSentence(
                        QCoreApplication::translate("Chart", "%1 shown").arg(names.join(u", "))));
        return;
    }
    // A toggled trace is said shown or hidden; one shown is said with its value too.
    QStringList said;
    std::size_t i = 0;
    for (const Trace& trace : p.traces.traces()) {
        if (i < shownBefore.size() && trace.shown != shownBefore[i++]) {
            said.append(trace.shown
                            ? QCoreApplication::translate("Chart", "%1 shown").arg(trace.label)
                            : QCoreApplication::translate("Chart", "%1 hidden").arg(trace.label));
        }
    }
    said.append(CursorWords(words(title())));
    Speak(this, said.join(QStringLiteral("; ")));
}

void GraphControl::legendClicked(const LegendClick& click)
{
    GraphContents& p = *contents_;
    if (click.band != 0) {
        p.bands.setShown(click.band, !p.bands.shown(click.band));
        refitShown();
        return;
    }
    toggled(toggles_.click(click.trace));
}

void GraphControl::refitShown()
{
    GraphContents& p = *contents_;
    if (!p.traces.empty()) {
        p.zoom.refit();
    }
    showTraces();
    arrange();
    updateDescription();
}

void GraphControl::copyToClipboard()
{
    GraphContents& p = contents();
    CopyToClipboard(grab().toImage(),
                    CopiedText(p.traces, xColumn_, p.noteText, DecimalMark(locale())));
}

void GraphControl::updateNote()
{
    GraphContents& p = *contents_;
    QGraphicsSimpleTextItem& note = *p.note;
    p.noteText = NoteText(words(title()));
    note.setVisible(!p.noteText.isEmpty());
    if (!note.isVisible()) {
        return;
    }
    note.setText(p.noteText);
    if (p.traces.anyDrawable()) {
        placeLabels(); // over traces, as a label kept clear of the others and the lines
        return;
    }
    const QRectF area = chart()->plotArea();
    note.setPos(area.center() - note.boundingRect().center());
}

QString GraphControl::cursorSummary() const
{
    if (!built()) {
        return NothingPlotted();
    }
    return CursorSummary(words(title()));
}

QString GraphControl::valueAxisTitle() const
{
    return yText_.title;
}

GraphWords GraphControl::words(const QString& drawnFor) const
{
    const GraphContents& p = *contents_;
    // A band's note says why it has no span; one out of view has a span elsewhere.
    return {p.traces,         p.axes,      p.markers,         p.bands.shownSpans(reach()),
            cursorPosition(), drawnFor,    announceNewChart_, p.stale.worthSaying(),
            locale(),         snapMarker_, snapMarkerName_,   p.bands.shownNotes(legendReach())};
}

void GraphControl::updateDescription()
{
    if (!built()) {
        setAccessibleDescription(NothingPlotted());
        return;
    }
    setAccessibleDescription(Describe(words(title())));
}

GraphApi* MakeGraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent)
{
    return new GraphControl(desc, kind, parent);
}
