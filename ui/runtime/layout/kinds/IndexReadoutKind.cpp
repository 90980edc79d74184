#include "IndexReadoutKind.h"

#include <limits>

#include "ObjectReader.h"

void IndexReadoutKind::read(ObjectReader& r)
{
    value = r.number(QStringLiteral("value"), 0.0);
    unit = r.string(QStringLiteral("unit"), QString());
    if (r.has(QStringLiteral("for"))) {
        mantissa = r.integer(QStringLiteral("for"), std::nullopt, std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max());
    }
}
