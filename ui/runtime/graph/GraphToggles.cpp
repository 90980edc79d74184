#include "GraphControl.h"

#include <algorithm>

#include "GraphBands.h"
#include "PlotPicture.h"
#include "SeriesPool.h"

// What the graph shows beyond its fixed traces: the optional traces and the
// bands, each toggled by its key or its legend entry, for as long as the graph lives.

bool GraphControl::shownAt(std::size_t position) const
{
    const int place = static_cast<int>(position) + 1;
    return optionalShown_ || std::find(optionalTraces_.begin(), optionalTraces_.end(), place) ==
                                 optionalTraces_.end();
}

bool GraphControl::setBand(int band, double lo, double hi, const QString& name)
{
    ensureParts();
    const std::vector<BandSpan> drawn = bands_->shownSpans(traces_.xExtent());
    if (!bands_->set(band, lo, hi, name)) {
        return false;
    }
    // The bands lie under the cursor, in the plot's picture.
    if (bands_->shownSpans(traces_.xExtent()) != drawn) {
        picture_->invalidate();
    }
    scheduleSync();
    updateDescription();
    return true;
}

bool GraphControl::setBandNote(int band, const QString& note)
{
    ensureParts();
    if (!bands_->setNote(band, note)) {
        return false;
    }
    scheduleSync();
    updateDescription();
    return true;
}

bool GraphControl::toggleByKey(int key)
{
    if (optionalTracesKey_ != 0 && key == optionalTracesKey_) {
        toggleOptionalTraces();
        return true;
    }
    if (bandsKey_ != 0 && key == bandsKey_) {
        bands_->toggleAll();
        refitShown();
        return true;
    }
    return false;
}

void GraphControl::legendClicked(const LegendClick& click)
{
    if (click.band != 0) {
        bands_->setShown(click.band, !bands_->shown(click.band));
        refitShown();
        return;
    }
    const auto& traces = traces_.traces();
    const auto it = std::find_if(traces.begin(), traces.end(),
                                 [&](const Trace& t) { return t.handle == click.trace; });
    const int place = static_cast<int>(it - traces.begin()) + 1;
    if (it != traces.end() &&
        std::find(optionalTraces_.begin(), optionalTraces_.end(), place) != optionalTraces_.end()) {
        toggleOptionalTraces();
    }
}

void GraphControl::applyShown()
{
    const auto& traces = traces_.traces();
    for (std::size_t t = 0; t < traces.size(); ++t) {
        traces_.setShown(traces[t].handle, shownAt(t));
    }
}

void GraphControl::toggleOptionalTraces()
{
    optionalShown_ = !optionalShown_;
    applyShown();
    refitShown();
}

void GraphControl::refitShown()
{
    if (!traces_.empty()) {
        // The whole spans fit what is shown; a zoom into x stays where it is,
        // with y fitted to what the traces now show there.
        const LogSpan viewX = axes_->viewX();
        const bool zoomedX = viewX != axes_->wholeX();
        const LogSpan x = WholeDecades(traces_.xExtent()).value_or(LogSpan{});
        const LogSpan y = PaddedSpan(traces_.yExtent(), yMargin_).value_or(LogSpan{});
        const bool sameX = x == axes_->wholeX();
        axes_->setWhole(x, y);
        yZoomedAlone_ = false;
        if (zoomedX && sameX) {
            setViewX(viewX);
        }
        axes_->setBlank(!traces_.anyDrawable());
    }
    series_->setLegendExtras(bands_->legendEntries(traces_.xExtent()));
    series_->show(traces_);
    picture_->invalidate();
    arrange();
    updateDescription();
}
