#pragma once

#include <vector>

#include <QLocale>
#include <QString>

#include "GraphBands.h"

class AxisFrame;
class GraphMarkers;
class TraceStore;

// What the graph says of itself in words: the parts of its title, the note when
// nothing can be drawn, and its description for assistive technology.

// What the words are made from, as the graph holds it at the moment.
struct GraphWords
{
    const TraceStore& traces;
    const AxisFrame& axes;
    const GraphMarkers& markers;
    std::vector<BandSpan> bands;    // those shown
    int cursor;                     // the point the cursor is at
    const QString& title;           // empty while the chart has none
    bool newChart;                  // drawn since the cursor last moved
    bool readoutsStale;             // the cursor read-outs shown are the previous chart's
    QLocale locale;                 // a copy: a widget hands out its locale by value
    int snapMarker;                 // the marker the sweep is made about
    const QString& snapMarkerName;  // what that marker stands for, in words
    std::vector<QString> bandNotes; // why each band shown that cannot be drawn is not
};

// The y axis's title for the traces shown: the quantities they are of, each
// once and in their order, the first as written and the others as inside a
// sentence ("Reactance, impedance"); `title` while none of them names one.
QString QuantitiesTitle(const TraceStore& traces, const QString& title);

// "name = value unit", the value with an SI prefix where it has one.
QString TitlePart(const QString& name, double value, const QString& unit, const QLocale& locale);

// Why nothing is drawn, naming the cause; while something is, why a band asked for is
// not, and empty when every band asked for is drawn.
QString NoteText(const GraphWords& words);
QString NothingPlotted();

// Where the cursor is, with x and each shown trace's y there.
QString CursorSummary(const GraphWords& words);

// The same, briefly and as a screen reader says it, for each move of the
// cursor: "5.035 kilohertz, inductive 31.6 ohm, capacitive 31.6 ohm", x to four
// digits, so that neighbouring points differ, and each y to three.
QString CursorWords(const GraphWords& words);

// The frequency axis's range as it is now in view, as a screen reader says it,
// for a zoom: "frequency from 1 kilohertz to 10 kilohertz".
QString ViewWords(const GraphWords& words);

// The chart as a sentence or a few: what it was drawn for, the cursor, the
// axes' ranges, the markers, the bands shown and whether the read-outs are stale.
QString Describe(const GraphWords& words);
