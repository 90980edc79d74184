#include "GraphKind.h"

#include <limits>

#include "ObjectReader.h"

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
    snapKey = r.string(QStringLiteral("snapKey"), QString());
    if (!snapKey.isEmpty() &&
        !(snapKey.size() == 1 && snapKey[0].isLetterOrNumber() && snapKey[0].unicode() < 0x80)) {
        r.fail(QStringLiteral("\"snapKey\" must be one letter or digit"));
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
}
