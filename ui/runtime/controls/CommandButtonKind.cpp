#include "CommandButtonKind.h"

#include "ObjectReader.h"

void CommandButtonKind::read(ObjectReader& r)
{
    isDefault = r.boolean(QStringLiteral("default"));
}
