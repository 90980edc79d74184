#include "StaleControls.h"

#include "ObjectReader.h"

void StaleControls::read(ObjectReader& r)
{
    const QJsonArray list = r.has(QStringLiteral("staleControls"))
                                ? r.array(QStringLiteral("staleControls"))
                                : QJsonArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list[i].isDouble() || list[i].toDouble() != list[i].toInt()) {
            r.fail(QStringLiteral("entry %1 of %2 must be a control id")
                       .arg(i + 1)
                       .arg(Quoted(QStringLiteral("staleControls"))));
        }
        ids.push_back(list[i].toInt());
    }
}
