#include "GraphDescription.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

#include "AxisFrame.h"
#include "EngineeringText.h"
#include "GraphMarkers.h"
#include "NumberText.h"
#include "SpokenText.h"
#include "StaleReadouts.h"
#include "TraceStore.h"
#include "ValueList.h"

namespace {

QString ValueText(double value, const QString& unit, const QLocale& locale)
{
    if (Drawable(value)) {
        return QuantityLabel(value, unit, locale, 6);
    }
    return FormatNumber(value, 6) + u' ' + unit;
}

// A value on the side axis, which is linear: a plain number, no prefix ("-45.0°").
QString SideValueText(double value, const QString& unit, const QLocale& locale)
{
    return (std::isfinite(value) ? SideAxisNumber(value, locale, 1) : FormatNumber(value, 6)) +
           unit;
}

// A trace's value as the axis it is drawn against writes it.
QString TraceValueText(const Trace& trace, double value, const AxisFrame& axes,
                       const QLocale& locale)
{
    return trace.side ? SideValueText(value, axes.sideText().unit, locale)
                      : ValueText(value, axes.yText().unit, locale);
}

// An axis title inside a sentence: English writes it in lower case, while a
// language whose nouns keep their capital says so in its translation of "lower".
QString TitleInSentence(const QString& title)
{
    const QString rule = QCoreApplication::translate(
        "Chart", "lower",
        "how an axis title is written inside a sentence: \"lower\" for lower case, any other "
        "word to keep it as written");
    return rule == u"lower" ? title.toLower() : title;
}

// A value said with its unit at the given significant digits: "5.035 kilohertz".
QString SpokenValue(double value, const QString& unit, const QLocale& locale, int digits)
{
    if (!std::isfinite(value)) {
        return SpokenQuantity(ReadoutText{FormatNumber(value, digits), unit, {}, {}, {}});
    }
    const EngineeringSplit split = SplitEngineering(value, locale, digits);
    return SpokenQuantity(
        ReadoutText{split.mantissa, FormatPowerIndex(split.index, unit), {}, {}, {}});
}

} // namespace

QString NoteText(const GraphWords& w)
{
    if (w.traces.empty()) {
        return QString();
    }
    if (w.traces.anyDrawable()) {
        return QStringList(w.bandNotes.begin(), w.bandNotes.end()).join(u'\n');
    }
    if (!w.traces.anyDrawableX()) {
        // The x values are a sweep about the snap marker: when it has no place
        // on a logarithmic axis, neither has any of them.
        const auto about = w.markers.setTo(w.snapMarker);
        // One sentence for each reason, as the three are said differently: a NaN has
        // no value at all, which is not what "infinite" says.
        if (about && !Drawable(*about) && !w.snapMarkerName.isEmpty()) {
            if (std::isnan(*about)) {
                return QCoreApplication::translate("Chart", "No sweep: %1 is not finite",
                                                   "the marker's value is not a number")
                    .arg(w.snapMarkerName);
            }
            if (std::isinf(*about)) {
                return QCoreApplication::translate("Chart", "No sweep: %1 is not finite",
                                                   "the marker's value is infinite")
                    .arg(w.snapMarkerName);
            }
            return QCoreApplication::translate("Chart", "No sweep: %1 is not positive")
                .arg(w.snapMarkerName);
        }
        return QCoreApplication::translate(
                   "Chart", "No sweep: no %1 is finite and positive",
                   "%1 names the axis's quantity as its title does, without its article")
            .arg(TitleInSentence(w.axes.xText().title));
    }
    return QCoreApplication::translate(
               "Chart", "Nothing to plot: no %1 is finite and positive",
               "%1 names the axis's quantity as its title does, without its article")
        .arg(TitleInSentence(w.axes.yText().title));
}

QString QuantitiesTitle(const TraceStore& traces, const QString& title)
{
    QStringList quantities;
    for (const Trace& trace : traces.traces()) {
        // A side trace's quantity is the side axis's to name.
        if (trace.shown && !trace.side && !trace.quantity.isEmpty() &&
            !quantities.contains(trace.quantity)) {
            quantities << trace.quantity;
        }
    }
    if (quantities.isEmpty()) {
        return title;
    }
    QString named = quantities.front();
    for (qsizetype k = 1; k < quantities.size(); ++k) {
        named = QCoreApplication::translate("Chart", "%1, %2", "the quantities an axis names")
                    .arg(named, TitleInSentence(quantities[k]));
    }
    return named;
}

QString NothingPlotted()
{
    return QCoreApplication::translate("Chart", "Nothing plotted");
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
    // With nothing drawn there is no cursor to speak of.
    if (!w.traces.anyDrawable()) {
        return NoteText(w);
    }
    const auto i = static_cast<std::size_t>(w.cursor);
    const Trace& first = w.traces.traces().front();
    // People count points from 1: the middle one of 1000 is "point 501 of 1000".
    QString text = QCoreApplication::translate("Chart", "Cursor at %1, point %2 of %3")
                       .arg(ValueText(first.x[i], w.axes.xText().unit, w.locale))
                       .arg(i + 1)
                       .arg(first.x.size());
    for (const Trace& trace : w.traces.traces()) {
        if (trace.shown && i < trace.y.size()) {
            text += QCoreApplication::translate("Chart", "; %1 %2")
                        .arg(trace.label, TraceValueText(trace, trace.y[i], w.axes, w.locale));
        }
    }
    return text;
}

QString CursorWords(const GraphWords& w)
{
    if (w.traces.empty()) {
        return NothingPlotted();
    }
    const auto i = static_cast<std::size_t>(w.cursor);
    const Trace& first = w.traces.traces().front();
    QStringList parts{SpokenValue(first.x[i], w.axes.xText().unit, w.locale, 4)};
    for (const Trace& trace : w.traces.traces()) {
        if (trace.shown && i < trace.y.size()) {
            parts.append(
                QCoreApplication::translate("Chart", "%1 %2", "a trace's value at the cursor")
                    .arg(TitleInSentence(trace.label),
                         trace.side
                             ? SpokenQuantity(ReadoutText{SideAxisNumber(trace.y[i], w.locale, 1),
                                                          w.axes.sideText().unit,
                                                          {},
                                                          {},
                                                          {}})
                             : SpokenValue(trace.y[i], w.axes.yText().unit, w.locale, 3)));
        }
    }
    return JoinValues(parts);
}

QString ViewWords(const GraphWords& w)
{
    const LogSpan& x = w.axes.viewX();
    const AxisText& xText = w.axes.xText();
    return QCoreApplication::translate("Chart", "%1 from %2 to %3", "the frequency axis in view")
        .arg(TitleInSentence(xText.title),
             SpokenValue(std::pow(10.0, x.lo), xText.unit, w.locale, 4),
             SpokenValue(std::pow(10.0, x.hi), xText.unit, w.locale, 4));
}

QString Describe(const GraphWords& w)
{
    if (w.traces.empty()) {
        return NothingPlotted();
    }
    QString description;
    if (!w.title.isEmpty()) {
        description = (w.newChart ? QCoreApplication::translate("Chart", "New chart for %1. ")
                                  : QCoreApplication::translate("Chart", "Chart for %1. "))
                          .arg(w.title);
    }
    if (w.traces.anyDrawable()) {
        description += CursorSummary(w) + u'.';
    }
    if (!w.traces.anyDrawable()) {
        const bool afterSentence = description.isEmpty() || description.endsWith(u' ');
        description += (afterSentence ? QString() : QStringLiteral(" ")) + NoteText(w) + u'.';
    } else {
        const LogSpan& x = w.axes.viewX();
        const LogSpan& y = w.axes.viewY();
        const AxisText& xText = w.axes.xText();
        const AxisText& yText = w.axes.yText();
        description += QCoreApplication::translate("Chart", " %1 from %2 to %3; %4 from %5 to %6.")
                           .arg(xText.title, ValueLabel(x.lo, xText.unit, w.locale),
                                ValueLabel(x.hi, xText.unit, w.locale), w.axes.yTitle(),
                                ValueLabel(y.lo, yText.unit, w.locale),
                                ValueLabel(y.hi, yText.unit, w.locale));
        if (w.axes.sideShown()) {
            const SideAxisText& side = w.axes.sideText();
            description += QCoreApplication::translate("Chart", " %1 on the right from %2 to %3.")
                               .arg(side.title, SideAxisNumber(side.lo, w.locale) + side.unit,
                                    SideAxisNumber(side.hi, w.locale) + side.unit);
        }
    }
    for (int id = 1; id <= GraphMarkers::kMaxId; ++id) {
        if (const QString marker = w.markers.shownText(id); !marker.isEmpty()) {
            description += QCoreApplication::translate("Chart", " Marker %1.").arg(marker);
        }
    }
    for (const BandSpan& band : w.bands) {
        description += QCoreApplication::translate("Chart", " %1: %2 to %3.")
                           .arg(band.name, ValueText(band.lo, w.axes.xText().unit, w.locale),
                                ValueText(band.hi, w.axes.xText().unit, w.locale));
    }
    if (w.traces.anyDrawable()) {
        for (const QString& note : w.bandNotes) {
            description += u' ' + note + u'.';
        }
    }
    if (w.readoutsStale && w.traces.anyDrawable()) {
        description += u' ' + StaleReadouts::Hint() + u'.';
    }
    return description;
}
