#include "TextKind.h"

#include <limits>

#include "LayoutSchema.h"
#include "ObjectReader.h"

void TextKind::read(ObjectReader& r)
{
    heading = r.boolean(QStringLiteral("heading"));
    if (r.has(QStringLiteral("for"))) {
        buddy = r.integer(QStringLiteral("for"), std::nullopt, std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::max());
    }
}

void TextKind::check(const ControlDesc& self, const PanelDesc& panel) const
{
    if (buddy && !panel.control(*buddy)) {
        RefuseLink(
            panel, self,
            QStringLiteral("\"for\" names control %1, which the panel does not have").arg(*buddy));
    }
}
