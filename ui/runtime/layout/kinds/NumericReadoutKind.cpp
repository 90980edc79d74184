#include "NumericReadoutKind.h"

#include "ObjectReader.h"

void NumericReadoutKind::read(ObjectReader& r)
{
    value = r.number(QStringLiteral("value"), 0.0);
    digits = r.integer(QStringLiteral("digits"), 6, 1, 17);
    percent = r.boolean(QStringLiteral("percent"));
    unit = r.string(QStringLiteral("unit"), QString());
    if (percent && !unit.isEmpty()) {
        r.fail(QStringLiteral("a \"percent\" read-out has its unit, %, and takes no \"unit\""));
    }
    useCallback = r.string(QStringLiteral("useCallback"), QString());
}
