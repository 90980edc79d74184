#include "SweepTable.h"

#include <charconv>

namespace {

void Append(QString& out, double value, QChar decimalMark)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    const qsizetype start = out.size();
    out += QLatin1StringView(text, result.ptr - text);
    const qsizetype point = out.indexOf(u'.', start);
    if (point >= 0) {
        out[point] = decimalMark;
    }
}

} // namespace

QString SweepTable(const TraceStore& store, const QString& xColumn, QChar decimalMark)
{
    const auto& traces = store.traces();
    if (traces.empty()) {
        return QString();
    }
    QString out = xColumn.isEmpty() ? QStringLiteral("x") : xColumn;
    for (const Trace& trace : traces) {
        if (trace.shown) {
            out += u'\t';
            out += trace.column.isEmpty() ? trace.label : trace.column;
        }
    }
    out += u'\n';
    const std::vector<double>& x = traces.front().x;
    for (std::size_t i = 0; i < x.size(); ++i) {
        Append(out, x[i], decimalMark);
        for (const Trace& trace : traces) {
            if (!trace.shown) {
                continue;
            }
            out += u'\t';
            if (i < trace.y.size()) {
                Append(out, trace.y[i], decimalMark);
            }
        }
        out += u'\n';
    }
    return out;
}
