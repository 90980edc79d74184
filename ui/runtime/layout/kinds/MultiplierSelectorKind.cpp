#include "MultiplierSelectorKind.h"

#include <cmath>
#include <limits>

#include "ObjectReader.h"

void MultiplierSelectorKind::read(ObjectReader& r)
{
    const QJsonArray list = r.array(QStringLiteral("factors"));
    if (list.isEmpty()) {
        r.fail(QStringLiteral("\"factors\" is empty"));
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        ObjectReader fr = ReaderAt(list[i], LayoutPlace(r.where(), "factor", i + 1));
        Factor factor;
        factor.label = fr.string(QStringLiteral("label"), std::nullopt);
        factor.value = fr.number(QStringLiteral("value"), std::numeric_limits<double>::quiet_NaN());
        if (!std::isfinite(factor.value)) {
            fr.fail(QStringLiteral("missing \"value\""));
        }
        fr.rejectUnknownKeys();
        factors.push_back(factor);
    }
    selected = r.integer(QStringLiteral("selected"), 0, 0, static_cast<int>(list.size()) - 1);
    words = r.boolean(QStringLiteral("words"));
}
