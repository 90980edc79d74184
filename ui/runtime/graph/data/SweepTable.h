#pragma once

#include <QString>

#include "TraceStore.h"

// The traces as tab-separated text for a spreadsheet: a header line, then one
// row per point of the first trace with x and each shown trace's y. Numbers are the
// shortest text that reads back as the same double, with decimalMark for the
// point, as the locale's spreadsheets read numbers. The header is xColumn ("x"
// when empty), then each shown trace's column in plot order, or its label for
// a trace without one.
QString SweepTable(const TraceStore& traces, const QString& xColumn, QChar decimalMark = u'.');
