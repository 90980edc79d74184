#include "GraphDescription.h"

#include <cmath>

#include "AxisFrame.h"
#include "GraphMarkers.h"
#include "NumberText.h"
#include "StaleReadouts.h"
#include "TraceStore.h"

namespace {

QString ValueText(double value, const QString& unit, const QLocale& locale)
{
    if (Drawable(value)) {
        return ValueLabel(std::log10(value), unit, locale, 6);
    }
    return FormatNumber(value, 6) + u' ' + unit;
}

} // namespace

const QString& NothingToPlot()
{
    static const QString text =
        QStringLiteral("Nothing to plot: the sweep has no finite, positive values");
    return text;
}

const QString& NothingPlotted()
{
    static const QString text = QStringLiteral("Nothing plotted");
    return text;
}

QString TitlePart(const QString& name, double value, const QString& unit, const QLocale& locale)
{
    return name + QStringLiteral(" = ") + ValueText(value, unit, locale);
}

QString CursorSummary(const GraphWords& w)
{
    if (w.traces.empty()) {
        return NothingPlotted();
    }
    const auto i = static_cast<std::size_t>(w.cursor);
    const Trace& first = w.traces.traces().front();
    QString text = QStringLiteral("Cursor at %1, point %2 of %3")
                       .arg(ValueText(first.x[i], w.axes.xText().unit, w.locale))
                       .arg(i)
                       .arg(first.x.size());
    for (const Trace& trace : w.traces.traces()) {
        if (i < trace.y.size()) {
            text += QStringLiteral("; %1 %2").arg(
                trace.label, ValueText(trace.y[i], w.axes.yText().unit, w.locale));
        }
    }
    return text;
}

QString Describe(const GraphWords& w)
{
    if (w.traces.empty()) {
        return NothingPlotted();
    }
    QString description;
    if (!w.title.isEmpty()) {
        description =
            (w.newChart ? QStringLiteral("New chart for ") : QStringLiteral("Chart for ")) +
            w.title + QStringLiteral(". ");
    }
    description += CursorSummary(w) + u'.';
    if (!w.traces.anyDrawable()) {
        description += u' ' + NothingToPlot() + u'.';
    } else {
        const LogSpan& x = w.axes.viewX();
        const LogSpan& y = w.axes.viewY();
        const AxisText& xText = w.axes.xText();
        const AxisText& yText = w.axes.yText();
        description += QStringLiteral(" %1 from %2 to %3; %4 from %5 to %6.")
                           .arg(xText.title, ValueLabel(x.lo, xText.unit, w.locale),
                                ValueLabel(x.hi, xText.unit, w.locale), yText.title,
                                ValueLabel(y.lo, yText.unit, w.locale),
                                ValueLabel(y.hi, yText.unit, w.locale));
    }
    for (int id = 1; id <= GraphMarkers::kMaxId; ++id) {
        if (const QString marker = w.markers.shownText(id); !marker.isEmpty()) {
            description += QStringLiteral(" Marker %1.").arg(marker);
        }
    }
    if (w.readoutsStale) {
        description += u' ' + StaleReadouts::Hint() + u'.';
    }
    return description;
}
