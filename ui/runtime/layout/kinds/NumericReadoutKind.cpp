#include "NumericReadoutKind.h"

#include "ObjectReader.h"

void NumericReadoutKind::read(ObjectReader& r)
{
    value = r.number(QStringLiteral("value"), 0.0);
    digits = r.integer(QStringLiteral("digits"), 6, 1, 17);
    percent = r.boolean(QStringLiteral("percent"));
}
