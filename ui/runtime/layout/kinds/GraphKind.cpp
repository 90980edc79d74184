#include "GraphKind.h"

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
}
