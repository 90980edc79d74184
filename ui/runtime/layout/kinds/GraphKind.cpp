#include "GraphKind.h"

#include <limits>

#include "ObjectReader.h"

namespace {

// A graph plots a handful of traces: a place past this is a slip, not a plan.
constexpr int kMaxOptionalPlace = 1000;

QString ReadKey(ObjectReader& r, const QString& key)
{
    const QString letter = r.string(key, QString());
    if (!letter.isEmpty() &&
        !(letter.size() == 1 && letter[0].isLetterOrNumber() && letter[0].unicode() < 0x80)) {
        r.fail(QStringLiteral("%1 must be one letter or digit").arg(Quoted(key)));
    }
    return letter;
}

} // namespace

void GraphKind::read(ObjectReader& r)
{
    xTitle = r.string(QStringLiteral("xTitle"), QString());
    yTitle = r.string(QStringLiteral("yTitle"), QString());
    xUnit = r.string(QStringLiteral("xUnit"), QString());
    yUnit = r.string(QStringLiteral("yUnit"), QString());
    const QJsonArray list =
        r.has(QStringLiteral("columns")) ? r.array(QStringLiteral("columns")) : QJsonArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list[i].isString()) {
            r.fail(QStringLiteral("column %1 of %2 must be a string")
                       .arg(i + 1)
                       .arg(Quoted(QStringLiteral("columns"))));
        }
        columns << list[i].toString();
    }
    yMargin = r.number(QStringLiteral("yMargin"), yMargin);
    if (!(yMargin >= 1.0 && yMargin <= 1e3)) {
        r.fail(QStringLiteral("\"yMargin\" must be a factor from 1 to 1000"));
    }
    snapKey = ReadKey(r, QStringLiteral("snapKey"));
    optionalTracesKey = ReadKey(r, QStringLiteral("optionalTracesKey"));
    bandsKey = ReadKey(r, QStringLiteral("bandsKey"));
    const QStringList letters{snapKey.toUpper(), optionalTracesKey.toUpper(), bandsKey.toUpper()};
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (!letters[i].isEmpty() && letters.indexOf(letters[i], i + 1) > 0) {
            r.fail(QStringLiteral("the graph's keys must differ: %1 is used twice")
                       .arg(Quoted(letters[i])));
        }
    }
    snapMarker = r.integer(QStringLiteral("snapMarker"), 0, 0, std::numeric_limits<int>::max());
    snapMarkerName = r.string(QStringLiteral("snapMarkerName"), QString());
    const QJsonArray readouts = r.has(QStringLiteral("cursorReadouts"))
                                    ? r.array(QStringLiteral("cursorReadouts"))
                                    : QJsonArray();
    for (qsizetype i = 0; i < readouts.size(); ++i) {
        if (!readouts[i].isDouble() || readouts[i].toDouble() != readouts[i].toInt()) {
            r.fail(QStringLiteral("entry %1 of %2 must be a control id")
                       .arg(i + 1)
                       .arg(Quoted(QStringLiteral("cursorReadouts"))));
        }
        cursorReadouts.push_back(readouts[i].toInt());
    }
    const QJsonArray optional = r.has(QStringLiteral("optionalTraces"))
                                    ? r.array(QStringLiteral("optionalTraces"))
                                    : QJsonArray();
    for (qsizetype i = 0; i < optional.size(); ++i) {
        const double place = optional[i].toDouble();
        if (!optional[i].isDouble() || place != optional[i].toInt() || place < 1 ||
            place > kMaxOptionalPlace) {
            r.fail(QStringLiteral("entry %1 of %2 must be a trace's place from 1 to %3")
                       .arg(i + 1)
                       .arg(Quoted(QStringLiteral("optionalTraces")))
                       .arg(kMaxOptionalPlace));
        }
        optionalTraces.push_back(optional[i].toInt());
    }
}
