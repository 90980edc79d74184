#include "IndexReadoutKind.h"

#include <limits>

#include "LayoutSchema.h"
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

// "for" names a number read-out of the panel that no index before this one scales.
void IndexReadoutKind::check(const ControlDesc& self, const PanelDesc& panel) const
{
    if (!mantissa) {
        return;
    }
    const ControlDesc* named = panel.control(*mantissa);
    QString fault;
    if (!named) {
        fault = QStringLiteral("\"for\" names control %1, which the panel does not have");
    } else if (!named->as<NumericReadoutKind>()) {
        fault = QStringLiteral("\"for\" names control %1, which is not a readout");
    } else {
        for (const ControlDesc& other : panel.controls) {
            if (&other == &self) {
                break;
            }
            const auto* index = other.as<IndexReadoutKind>();
            if (index && index->mantissa == mantissa) {
                fault =
                    QStringLiteral("\"for\" names control %1, which another index already scales");
                break;
            }
        }
    }
    if (!fault.isEmpty()) {
        RefuseLink(panel, self, fault.arg(*mantissa));
    }
}
