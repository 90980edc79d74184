#include "GraphControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLegend>
#include <QMimeData>
#include <QMouseEvent>
#include <QValueAxis>
#include <QWheelEvent>

#include "AxisMapping.h"
#include "Events.h"
#include "GraphColours.h"
#include "GraphCursor.h"
#include "GraphMarkers.h"
#include "NumberText.h"
#include "SeriesPool.h"
#include "StaleReadouts.h"
#include "SweepTable.h"
#include "ViewSpan.h"

namespace {

constexpr double kFrameTolerance = 4;
constexpr double kZoomStep = 0.8;     // of the view's width per key press or wheel notch
constexpr double kWheelNotch = 120.0; // angle delta of one notch
constexpr double kFewestPointsAcross = 5;
constexpr double kNarrowestYShare = 1e-3; // of the whole reactance span
constexpr double kNoteZ = 1000;
constexpr double kHintPadding = 3;
constexpr int kHintOpacity = 230;   // of 255: the traces show faintly through it
constexpr int kResonanceMarker = 1; // the marker the F key snaps the cursor to

const QString kNothingToPlot =
    QStringLiteral("Nothing to plot: the sweep has no finite, positive values");

QEvent::Type SyncEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QString ValueText(double value, const QString& unit, const QLocale& locale)
{
    if (Drawable(value)) {
        return ValueLabel(std::log10(value), unit, locale, 6);
    }
    return FormatNumber(value, 6) + u' ' + unit;
}

} // namespace

GraphControl::GraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent)
    : QChartView(parent),
      columns_(kind.columns), xText_{kind.xTitle, kind.xUnit}, yText_{kind.yTitle, kind.yUnit}
{
    setAccessibleName(desc.label);
    setFocusPolicy(Qt::StrongFocus);
    // Our own zoom keeps the view on the sweep; Qt's rubber band would not.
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

void GraphControl::ensureParts()
{
    if (!built()) {
        buildParts();
    }
}

void GraphControl::buildParts()
{
    QChart* chart = this->chart();
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setPlotAreaBackgroundVisible(true);

    axes_ = std::make_unique<AxisMapping>(*chart, xText_, yText_);
    axes_->setLocale(locale());
    series_ = std::make_unique<SeriesPool>(*chart, *axes_->xAxis(), *axes_->yAxis());
    markers_ = std::make_unique<GraphMarkers>(*chart);
    cursor_ = std::make_unique<GraphCursor>(*chart);
    cursor_->setFocused(hasFocus());

    note_ = new QGraphicsSimpleTextItem(kNothingToPlot, chart);
    note_->setZValue(kNoteZ);
    note_->hide();

    stale_ = std::make_unique<StaleReadouts>(*this);
    staleHint_ = new QGraphicsRectItem(chart);
    staleHint_->setZValue(kNoteZ);
    staleHint_->setPen(Qt::NoPen);
    staleHintText_ = new QGraphicsSimpleTextItem(
        QStringLiteral("Cursor read-outs are from the previous chart: move the cursor"),
        staleHint_);
    staleHintText_->setPos(kHintPadding, kHintPadding);
    staleHint_->hide();

    connect(chart, &QChart::plotAreaChanged, this, [this] { arrange(); });

    applyColours();
}

GraphControl::~GraphControl() = default;

int GraphControl::plot(const double* x, const double* y, int count, int colour)
{
    const int handle = traces_.add(x, y, count, colour);
    if (handle == 0) {
        return 0;
    }
    ensureParts();
    cursor_->traceAdded(count);
    newChart_ = true;
    scheduleSync();
    updateDescription();
    return handle;
}

bool GraphControl::deletePlot(int handle)
{
    if (!traces_.remove(handle)) {
        return false;
    }
    scheduleSync();
    updateDescription();
    return true;
}

bool GraphControl::setPlotLabel(int handle, const QString& label)
{
    if (!traces_.setLabel(handle, label)) {
        return false;
    }
    scheduleSync();
    return true;
}

bool GraphControl::cursorIndex(int cursor, int& plotHandle, int& index) const
{
    if (cursor != 1 || traces_.empty()) {
        return false;
    }
    plotHandle = traces_.traces().front().handle;
    index = cursorPosition();
    return true;
}

bool GraphControl::setCursorPosition(int index)
{
    if (traces_.empty() || index < 0 || index >= traces_.pointCount()) {
        return false;
    }
    cursor_->set(index);
    cursorMoved();
    return true;
}

void GraphControl::setTitleValue(int part, const QString& name, double value, const QString& unit)
{
    QString text = name + QStringLiteral(" = ") + ValueText(value, unit, locale());
    if (titleParts_[part] == text) {
        return; // a new title lays the whole chart out again
    }
    titleParts_[part] = std::move(text);
    chart()->setTitle(title());
    updateDescription();
}

QString GraphControl::title() const
{
    QStringList parts;
    for (const auto& [part, text] : titleParts_) {
        parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

bool GraphControl::setMarker(int marker, double x, const QString& name)
{
    ensureParts();
    if (!markers_->set(marker, x, name)) {
        return false;
    }
    markers_->draw(*axes_, traces_.xExtent());
    updateDescription();
    return true;
}

int GraphControl::cursorPosition() const
{
    return built() ? cursor_->position(traces_) : -1;
}

void GraphControl::moveCursorByAccess(int index)
{
    if (!traces_.empty() && index >= 0 && index < traces_.pointCount()) {
        moveCursorTo(index);
    }
}

bool GraphControl::event(QEvent* event)
{
    if (event->type() == SyncEventType()) {
        syncPosted_ = false;
        ensureParts();
        sync();
        return true;
    }
    if (event->type() == QEvent::FontChange) {
        setMinimumSize(minimumSizeHint());
    }
    if (!built()) {
        return QChartView::event(event); // the parts take colours and locale when built
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        applyColours();
    }
    if (event->type() == QEvent::LocaleChange) {
        axes_->setLocale(locale());
        arrange();
        updateDescription();
    }
    return QChartView::event(event);
}

void GraphControl::showEvent(QShowEvent* event)
{
    ensureParts();
    QChartView::showEvent(event);
}

void GraphControl::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard();
        event->accept();
        return;
    }
    if (traces_.empty()) {
        QChartView::keyPressEvent(event);
        return;
    }
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_0) {
        resetZoom();
        event->accept();
        return;
    }
    // '+' needs Shift on many keyboards, and '=' shares its key.
    const bool plus = event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal;
    const bool minus = event->key() == Qt::Key_Minus;
    if ((plus || minus) && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const int here = cursorPosition();
        const double x = traces_.traces().front().x[static_cast<std::size_t>(here)];
        const LogSpan& view = axes_->viewX();
        const double about =
            Drawable(x) && view.contains(std::log10(x)) ? std::log10(x) : (view.lo + view.hi) / 2;
        zoomX(about, plus ? kZoomStep : 1 / kZoomStep);
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QChartView::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_F) {
        if (const auto f0 = markers_->value(kResonanceMarker)) {
            const LogSpan everywhere{-1e9, 1e9};
            const int index = NearestIndex(traces_.traces().front().x, std::log10(*f0), everywhere);
            if (index >= 0) {
                moveCursorTo(index);
            }
        }
        event->accept();
        return;
    }
    const int target = CursorStep(event->key(), cursorPosition(), traces_.pointCount());
    if (target < 0) {
        QChartView::keyPressEvent(event);
        return;
    }
    moveCursorTo(target);
    event->accept();
}

void GraphControl::mousePressEvent(QMouseEvent* event)
{
    // Only the left and middle buttons act on the graph; the panel gives right
    // clicks their meaning.
    event->accept();
    const QPointF p = chartPoint(event->position());
    if (!inPlot(p) || traces_.empty()) {
        return;
    }
    const bool pan =
        event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    if (pan) {
        panning_ = true;
        panFrom_ = p;
        panViewX_ = axes_->viewX();
        panViewY_ = axes_->viewY();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    dragging_ = true;
    const int index =
        NearestIndex(traces_.traces().front().x, axes_->decadeAtX(p.x()), axes_->viewX());
    if (index >= 0) {
        moveCursorTo(index);
    }
}

void GraphControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF p = chartPoint(event->position());
    if (panning_ && !chart()->plotArea().isEmpty()) {
        const QRectF area = chart()->plotArea();
        const double dx = (p.x() - panFrom_.x()) / area.width() * panViewX_.decades();
        const double dy = (p.y() - panFrom_.y()) / area.height() * panViewY_.decades();
        axes_->setView(PanBy(panViewX_, -dx, axes_->wholeX()),
                       PanBy(panViewY_, dy, axes_->wholeY()));
        arrange();
        return;
    }
    if (!dragging_ || !(event->buttons() & Qt::LeftButton) || traces_.empty()) {
        return;
    }
    const int index =
        NearestIndex(traces_.traces().front().x, axes_->decadeAtX(p.x()), axes_->viewX());
    if (index >= 0) {
        moveCursorTo(index);
    }
}

void GraphControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
    }
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
        panning_ = false;
    }
}

void GraphControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        resetZoom();
    }
}

void GraphControl::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPointF p = chartPoint(event->position());
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (traces_.empty() || notches == 0 || !inPlot(p)) {
        return;
    }
    const double factor = std::pow(kZoomStep, notches);
    if (event->modifiers() & Qt::ControlModifier) {
        zoomY(axes_->decadeAtY(p.y()), factor);
    } else {
        zoomX(axes_->decadeAtX(p.x()), factor);
    }
}

void GraphControl::contextMenuEvent(QContextMenuEvent* event)
{
    // Left to the panel, which watches this widget for it.
    event->ignore();
}

void GraphControl::focusInEvent(QFocusEvent* event)
{
    ensureParts();
    cursor_->setFocused(true);
    QChartView::focusInEvent(event);
}

void GraphControl::focusOutEvent(QFocusEvent* event)
{
    ensureParts();
    cursor_->setFocused(false);
    QChartView::focusOutEvent(event);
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
    // Without traces the axes stay as they are: the program deletes its traces
    // and draws before plotting the next ones.
    if (newChart_ && !traces_.empty()) {
        const LogSpan x = WholeDecades(traces_.xExtent()).value_or(LogSpan{});
        const LogSpan y = ReactanceSpan(traces_.yExtent()).value_or(LogSpan{});
        if (x != axes_->wholeX() || y != axes_->wholeY() || axes_->zoomed()) {
            axes_->setWhole(x, y);
        }
        newChart_ = false;
        stale_->markStale();
        announceNewChart_ = true;
    }
    series_->show(traces_);
    arrange();
    updateDescription();
}

void GraphControl::arrange()
{
    axes_->arrange();
    cursor_->draw(traces_, *axes_);
    markers_->draw(*axes_, traces_.xExtent());
    updateNote();
    updateStaleHint();
}

void GraphControl::applyColours()
{
    const GraphColours c = ColoursFor(palette());
    chart()->setBackgroundBrush(c.background);
    chart()->setPlotAreaBackgroundBrush(c.plot);
    chart()->legend()->setLabelColor(c.text);
    chart()->setTitleBrush(c.text);
    staleHint_->setBrush(QColor(c.plot.red(), c.plot.green(), c.plot.blue(), kHintOpacity));
    staleHintText_->setBrush(c.text);
    axes_->setColours(c);
    cursor_->setColours(c.cursor, c.plot);
    markers_->setColours(c.marker, c.text);
    note_->setBrush(c.text);
}

bool GraphControl::moveCursorTo(int index)
{
    if (index == cursorPosition()) {
        return false;
    }
    cursor_->set(index);
    announceNewChart_ = false;
    report(kEventCommit);
    // The program has written the read-outs for this point; what is announced
    // of the move now agrees with them.
    stale_->markFresh();
    updateStaleHint();
    cursorMoved();
    return true;
}

void GraphControl::cursorMoved()
{
    cursor_->draw(traces_, *axes_);
    updateDescription();
    QAccessibleValueChangeEvent changed(this, cursorPosition());
    QAccessible::updateAccessibility(&changed);
}

QPointF GraphControl::chartPoint(QPointF viewportPosition) const
{
    // Sweep points can lie closer together than a pixel: keep the fraction.
    return chart()->mapFromScene(viewportTransform().inverted().map(viewportPosition));
}

bool GraphControl::inPlot(QPointF p) const
{
    const QRectF area = chart()->plotArea();
    // The end points lie on the frame, so a press just beside it still counts;
    // a window too small for a plot has nothing to press.
    return !area.isEmpty() &&
           area.adjusted(-kFrameTolerance, -kFrameTolerance, kFrameTolerance, kFrameTolerance)
               .contains(p);
}

double GraphControl::narrowestX() const
{
    const PositiveExtent x = traces_.xExtent();
    const int points = traces_.pointCount();
    if (x.empty() || points < 2 || !(x.lo < x.hi)) {
        return axes_->wholeX().decades() * kNarrowestYShare;
    }
    return kFewestPointsAcross * (std::log10(x.hi) - std::log10(x.lo)) / (points - 1);
}

void GraphControl::zoomX(double about, double factor)
{
    axes_->setView(ZoomAbout(axes_->viewX(), about, factor, axes_->wholeX(), narrowestX()),
                   axes_->viewY());
    arrange();
    updateDescription();
}

void GraphControl::zoomY(double about, double factor)
{
    const LogSpan& whole = axes_->wholeY();
    axes_->setView(axes_->viewX(), ZoomAbout(axes_->viewY(), about, factor, whole,
                                             whole.decades() * kNarrowestYShare));
    arrange();
    updateDescription();
}

void GraphControl::resetZoom()
{
    if (axes_->zoomed()) {
        axes_->setView(axes_->wholeX(), axes_->wholeY());
        arrange();
        updateDescription();
    }
}

void GraphControl::copyToClipboard()
{
    ensureParts();
    auto data = std::make_unique<QMimeData>();
    const QImage picture = grab().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(picture);
    data->setText(SweepTable(traces_, columns_));
    // The clipboard owns what it holds.
    QApplication::clipboard()->setMimeData(data.release());
}

void GraphControl::updateNote()
{
    note_->setVisible(!traces_.empty() && !traces_.anyDrawable());
    if (note_->isVisible()) {
        const QRectF area = chart()->plotArea();
        note_->setPos(area.center() - note_->boundingRect().center());
    }
}

void GraphControl::updateStaleHint()
{
    // Only while there are read-outs to mistake for this chart's.
    staleHint_->setVisible(stale_->stale() && stale_->anyShown() && !traces_.empty());
    if (staleHint_->isVisible()) {
        // Sized here, after any change of font.
        staleHint_->setRect(
            staleHintText_->boundingRect().adjusted(0, 0, 2 * kHintPadding, 2 * kHintPadding));
        const QRectF area = chart()->plotArea();
        // Bottom centre: away from the legend, the markers' names and the corners
        // where the traces start and end.
        const QRectF box = staleHint_->rect();
        staleHint_->setPos(area.center().x() - box.width() / 2, area.bottom() - box.height() - 1);
    }
}

QString GraphControl::cursorSummary() const
{
    if (traces_.empty()) {
        return QStringLiteral("Nothing plotted");
    }
    const auto i = static_cast<std::size_t>(cursorPosition());
    const Trace& first = traces_.traces().front();
    QString text = QStringLiteral("Cursor at %1, point %2 of %3")
                       .arg(ValueText(first.x[i], axes_->xText().unit, locale()))
                       .arg(i)
                       .arg(first.x.size());
    for (const Trace& trace : traces_.traces()) {
        if (i < trace.y.size()) {
            text += QStringLiteral("; %1 %2").arg(
                trace.label, ValueText(trace.y[i], axes_->yText().unit, locale()));
        }
    }
    return text;
}

void GraphControl::updateDescription()
{
    if (traces_.empty() || !built()) {
        setAccessibleDescription(QStringLiteral("Nothing plotted"));
        return;
    }
    QString description;
    if (const QString drawnFor = title(); !drawnFor.isEmpty()) {
        description =
            (announceNewChart_ ? QStringLiteral("New chart for ") : QStringLiteral("Chart for ")) +
            drawnFor + QStringLiteral(". ");
    }
    description += cursorSummary() + u'.';
    if (!traces_.anyDrawable()) {
        description += u' ' + kNothingToPlot + u'.';
    } else {
        const LogSpan& x = axes_->viewX();
        const LogSpan& y = axes_->viewY();
        description +=
            QStringLiteral(" %1 from %2 to %3; %4 from %5 to %6.")
                .arg(axes_->xText().title, ValueLabel(x.lo, axes_->xText().unit, locale()),
                     ValueLabel(x.hi, axes_->xText().unit, locale()), axes_->yText().title,
                     ValueLabel(y.lo, axes_->yText().unit, locale()),
                     ValueLabel(y.hi, axes_->yText().unit, locale()));
    }
    for (int id = 1; id <= GraphMarkers::kMaxId; ++id) {
        if (const QString marker = markers_->shownText(id); !marker.isEmpty()) {
            description += QStringLiteral(" Marker %1.").arg(marker);
        }
    }
    if (stale_->stale() && stale_->anyShown()) {
        description += QStringLiteral(" The cursor read-outs are from the previous chart until the "
                                      "cursor moves.");
    }
    setAccessibleDescription(description);
}

Control* GraphKind::makeWidget(const ControlDesc& desc, QWidget* parent) const
{
    return new GraphControl(desc, *this, parent);
}
