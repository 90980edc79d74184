#include "GraphControl.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QKeySequence>
#include <QLegend>
#include <QValueAxis>

#include "AxisFrame.h"
#include "Events.h"
#include "GraphBands.h"
#include "GraphColours.h"
#include "GraphCursor.h"
#include "GraphDescription.h"
#include "GraphMarkers.h"
#include "LabelPlacement.h"
#include "PlotPicture.h"
#include "SeriesPool.h"
#include "StaleReadouts.h"

namespace {

int KeyOf(const QString& letter)
{
    return letter.isEmpty() ? 0 : QKeySequence::fromString(letter)[0].key();
}

constexpr double kNoteZ = 1000;
// What a cursor move may change stands from the markers' height up; the rest
// of the chart is painted from a picture.
constexpr double kOverPictureZ = 900;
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

} // namespace

GraphControl::GraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent)
    : QChartView(parent), columns_(kind.columns), yMargin_(kind.yMargin),
      snapKey_(KeyOf(kind.snapKey)), snapMarker_(kind.snapMarker),
      snapMarkerName_(kind.snapMarkerName), optionalTraces_(kind.optionalTraces),
      optionalTracesKey_(KeyOf(kind.optionalTracesKey)),
      bandsKey_(KeyOf(kind.bandsKey)), xText_{kind.xTitle, kind.xUnit}, yText_{kind.yTitle,
                                                                               kind.yUnit}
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
    // Above the plot's picture: the legend lays out an entry shown or hidden
    // only later, and so paints itself, away from where the cursor moves.
    chart->legend()->setZValue(kOverPictureZ);
    chart->setPlotAreaBackgroundVisible(true);

    axes_ = std::make_unique<AxisFrame>(*chart, xText_, yText_);
    axes_->setLocale(locale());
    series_ = std::make_unique<SeriesPool>(*chart, *axes_->xAxis(), *axes_->yAxis());
    markers_ = std::make_unique<GraphMarkers>(*chart);
    bands_ = std::make_unique<GraphBands>(*chart);
    // Later: a click may change the legend whose entry sent it.
    series_->setOnClick([this](const LegendClick& click) {
        QMetaObject::invokeMethod(
            this, [this, click] { legendClicked(click); }, Qt::QueuedConnection);
    });
    cursor_ = std::make_unique<GraphCursor>(*chart);
    cursor_->setFocused(hasFocus());

    note_ = new QGraphicsSimpleTextItem(chart);
    note_->setZValue(kNoteZ);
    note_->hide();

    stale_ = std::make_unique<StaleReadouts>(cursorReadouts_, *chart);
    picture_ = std::make_unique<PlotPicture>(*this, *chart, kOverPictureZ);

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
    applyShown();
    ensureParts();
    cursor_->traceAdded(count);
    newChart_ = true;
    readoutsTrue_ = false;
    scheduleSync();
    updateDescription();
    return handle;
}

bool GraphControl::deletePlot(int handle)
{
    if (!traces_.remove(handle)) {
        return false;
    }
    applyShown();
    readoutsTrue_ = false;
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

bool GraphControl::setMarker(int marker, double x, const QString& name)
{
    ensureParts();
    if (!markers_->set(marker, x, name)) {
        return false;
    }
    markers_->draw(*axes_, traces_.xExtent());
    placeLabels();
    updateNote();
    updateDescription();
    return true;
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
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange) {
        picture_->invalidate();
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
        const LogSpan y = PaddedSpan(traces_.yExtent(), yMargin_).value_or(LogSpan{});
        if (x != axes_->wholeX() || y != axes_->wholeY() || axes_->zoomed()) {
            axes_->setWhole(x, y);
        }
        newChart_ = false;
        yZoomedAlone_ = false;
        // Placeholder ranges would read as a scale of data that is not there.
        axes_->setBlank(!traces_.anyDrawable());
        // The read-outs hold the values of the traces the cursor last moved on:
        // the same traces drawn again leave them true.
        readoutsTrue_ = readoutsFor_.sameAs(traces_);
        if (readoutsTrue_) {
            stale_->markFresh();
        } else {
            stale_->markStale();
        }
        announceNewChart_ = true;
    }
    series_->setLegendExtras(bands_->legendEntries(traces_.xExtent()));
    if (series_->show(traces_)) {
        picture_->invalidate();
    }
    arrange();
    updateDescription();
}

void GraphControl::arrange()
{
    const QRectF area = chart()->plotArea();
    if (area != pictureArea_ || axes_->viewX() != pictureViewX_ ||
        axes_->viewY() != pictureViewY_) {
        picture_->invalidate();
        pictureArea_ = area;
        pictureViewX_ = axes_->viewX();
        pictureViewY_ = axes_->viewY();
    }
    axes_->arrange();
    cursor_->draw(traces_, *axes_);
    markers_->draw(*axes_, traces_.xExtent());
    bands_->draw(*axes_, traces_.xExtent());
    updateNote();
    stale_->placeHint(chart()->plotArea(), !traces_.empty());
    placeLabels();
}

void GraphControl::placeLabels()
{
    std::vector<double> lines;
    std::vector<LabelRequest> requests;
    std::vector<QGraphicsRectItem*> boxes;
    for (const MarkerLabel& label : markers_->shownLabels()) {
        lines.push_back(label.lineX);
        requests.push_back({{label.box->rect().size()}, label.lineX});
        boxes.push_back(label.box);
    }
    QGraphicsRectItem& hint = stale_->hintItem();
    const bool hinting = hint.isVisible();
    if (hinting) {
        requests.push_back({stale_->hintSizes(), std::nullopt});
        boxes.push_back(&hint);
    }
    // A band's note beside the traces; the note that nothing is drawn has the plot to itself.
    const bool bandNote = note_->isVisible() && traces_.anyDrawable();
    std::vector<QString> noteShapes;
    if (bandNote) {
        noteShapes = NoteShapes(noteText_);
        // Measured on an item outside the scene, which repaints nothing.
        QGraphicsSimpleTextItem probe;
        probe.setFont(note_->font());
        std::vector<QSizeF> sizes;
        for (const QString& shape : noteShapes) {
            probe.setText(shape);
            sizes.push_back(probe.boundingRect().size());
        }
        requests.push_back({sizes, std::nullopt});
    }
    const std::vector<PlacedLabel> placed =
        PlaceLabels(chart()->plotArea(), requests, lines, cursor_->lineX(), kLabelGap);
    if (hinting) {
        stale_->setHintShape(placed[boxes.size() - 1].shape);
    }
    if (bandNote) {
        const PlacedLabel& at = placed.back();
        note_->setText(noteShapes[static_cast<std::size_t>(at.shape)]);
        note_->setPos(at.box.topLeft() - note_->boundingRect().topLeft());
    }
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->setPos(placed[k].box.topLeft() - boxes[k]->rect().topLeft());
    }
}

void GraphControl::applyColours()
{
    const GraphColours c = ColoursFor(palette());
    chart()->setBackgroundBrush(c.background);
    chart()->setPlotAreaBackgroundBrush(c.plot);
    chart()->legend()->setLabelColor(c.text);
    chart()->setTitleBrush(c.text);
    stale_->setHintColours(c.plot, c.text);
    axes_->setColours(c);
    cursor_->setColours(c.cursor, c.plot);
    markers_->setColours(c.marker, c.text, c.plot);
    bands_->setColours(c.plot);
    note_->setBrush(c.text);
    // The traces and the cursor's dots take their colours for this plot.
    series_->setPlotColour(c.plot);
    series_->setLegendColours(c.text, c.background);
    series_->setLegendExtras(bands_->legendEntries(traces_.xExtent()));
    series_->show(traces_);
    cursor_->draw(traces_, *axes_);
    picture_->invalidate();
}

void GraphControl::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (!built() || !picture_->paintBackground(*painter)) {
        QChartView::drawBackground(painter, rect);
    }
}

bool GraphControl::moveCursorTo(int index)
{
    if (index == cursorPosition()) {
        return false;
    }
    cursor_->set(index);
    announceNewChart_ = false;
    picture_->engage();
    report(kEventCommit);
    if (!readoutsTrue_) {
        readoutsFor_ = TracePoints(traces_);
        readoutsTrue_ = true;
    }
    // The program has written the read-outs for this point; what is announced
    // of the move now agrees with them.
    stale_->markFresh();
    stale_->placeHint(chart()->plotArea(), !traces_.empty());
    cursorMoved();
    return true;
}

void GraphControl::setCursorReadouts(std::vector<QPointer<QWidget>> readouts)
{
    cursorReadouts_ = std::move(readouts);
}

void GraphControl::setTitleValue(int part, const QString& name, double value, const QString& unit)
{
    QString text = TitlePart(name, value, unit, locale());
    if (titleParts_[part] == text) {
        return; // a new title lays the whole chart out again
    }
    titleParts_[part] = std::move(text);
    chart()->setTitle(title());
    if (built()) {
        picture_->invalidate();
    }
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

void GraphControl::cursorMoved()
{
    cursor_->draw(traces_, *axes_);
    placeLabels();
    updateDescription();
    QAccessibleValueChangeEvent changed(this, cursorPosition());
    QAccessible::updateAccessibility(&changed);
}

void GraphControl::updateNote()
{
    noteText_ = NoteText(words(title()));
    note_->setVisible(!noteText_.isEmpty());
    if (!note_->isVisible()) {
        return;
    }
    note_->setText(noteText_);
    if (traces_.anyDrawable()) {
        placeLabels(); // over traces, as a label kept clear of the others and the lines
        return;
    }
    const QRectF area = chart()->plotArea();
    note_->setPos(area.center() - note_->boundingRect().center());
}

QString GraphControl::cursorSummary() const
{
    if (!built()) {
        return NothingPlotted();
    }
    return CursorSummary(words(title()));
}

GraphWords GraphControl::words(const QString& drawnFor) const
{
    return {
        traces_,          *axes_,      *markers_,         bands_->shownSpans(traces_.xExtent()),
        cursorPosition(), drawnFor,    announceNewChart_, stale_->worthSaying(),
        locale(),         snapMarker_, snapMarkerName_,   bands_->shownNotes(traces_.xExtent())};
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
