#pragma once

#include <QString>
#include <QStringList>

#include "TraceStore.h"

// The traces as tab-separated text for a spreadsheet: a header line, then one
// row per point of the first trace with x and each shown trace's y. Numbers are the
// shortest text that reads back as the same double, with decimalMark for the
// point, as the locale's spreadsheets read numbers. Column titles come in
// order (x first, then the traces in plot order, a hidden trace's title left
// out with it); a trace without one is headed by its label.
QString SweepTable(const TraceStore& traces, const QStringList& columns, QChar decimalMark = u'.');
