#include "IndexReadoutKind.h"

#include "ObjectReader.h"

void IndexReadoutKind::read(ObjectReader& r)
{
    value = r.number(QStringLiteral("value"), 0.0);
    unit = r.string(QStringLiteral("unit"), QString());
}
