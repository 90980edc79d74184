#include "GraphKind.h"

#include "ObjectReader.h"

void GraphKind::read(ObjectReader& r)
{
    xTitle = r.string(QStringLiteral("xTitle"), QString());
    yTitle = r.string(QStringLiteral("yTitle"), QString());
}
