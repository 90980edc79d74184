#pragma once

#include <functional>
#include <vector>

#include <QLocale>
#include <QString>

#include "LogAxisRange.h"

// Grid lines and labels of a logarithmic axis, placed in decades (log10 of the
// value) and written in engineering notation with prefix and unit, as the
// read-outs write values.

struct AxisLabel
{
    double at = 0.0; // decades
    QString text;
};

struct LogAxisTicks
{
    std::vector<AxisLabel> labels; // in increasing position
    std::vector<double> majorLines;
    std::vector<double> minorLines;
    int decadesPerLabel = 1; // more than 1 when decades are grouped
};

// The room a label needs along the axis, spacing to its neighbours included,
// in the same unit as the axis length.
using LabelExtent = std::function<double(const QString&)>;

struct LogAxisLayout
{
    double length = 0.0; // of the axis, in pixels
    LabelExtent extent;
    QString unit;
    QLocale locale = QLocale::c();
    bool labelEnds = false; // both ends carry a label, with their own value
};

// Labels at decades, or at every 3rd, 6th, 15th ... decade when one per decade
// would crowd; at 2 and 5 times each decade too where there is room; minor
// lines at each 1-9 step, or at the decades skipped by grouping. An axis that
// would carry fewer than two labels gets its ends labelled.
LogAxisTicks ComputeLogAxisTicks(const LogSpan& span, const LogAxisLayout& layout);

// multiple × 10^decade, as "200 Hz", "1 kΩ" or "1×10⁻³⁰ F".
QString DecadeLabel(int decade, int multiple, const QString& unit);

// 10^decades with the given significant digits ("9,95 kHz" in a German locale).
QString ValueLabel(double decades, const QString& unit, const QLocale& locale, int digits = 3);

// A finite value as the labels write it, split as the read-outs split it, so
// that both read the same value alike ("1 kHz" for 999.9996 Hz at six digits).
QString QuantityLabel(double value, const QString& unit, const QLocale& locale, int digits);
