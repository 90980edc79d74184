#include "TextKind.h"

#include <limits>

#include "ObjectReader.h"

void TextKind::read(ObjectReader& r)
{
    heading = r.boolean(QStringLiteral("heading"));
    if (r.has(QStringLiteral("for"))) {
        buddy = r.integer(QStringLiteral("for"), std::nullopt, std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::max());
    }
}
