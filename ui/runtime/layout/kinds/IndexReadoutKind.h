#pragma once

#include <optional>

#include <QString>

#include "KindBase.h"
#include "NumericReadoutKind.h"

// A power of 1000 shown read-only as an SI prefix with a unit; with "for", the
// prefix and unit of the mantissa read-out it scales, the two read as one value.
struct IndexReadoutKind : KindBase
{
    static constexpr const char* name = "index";
    static constexpr unsigned bit = kKindIndexReadout;
    static constexpr std::array keys{"value", "unit", "for"};

    double value = 0.0;
    QString unit;
    std::optional<int> mantissa; // the read-out whose value this index scales

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
    // "for" names a number read-out of the panel that no index before this one scales.
    template <class Panel> void check(const ControlDesc& self, const Panel& panel) const
    {
        if (!mantissa) {
            return;
        }
        const auto* named = panel.control(*mantissa);
        QString fault;
        if (!named) {
            fault = QStringLiteral("\"for\" names control %1, which the panel does not have");
        } else if (!named->template as<NumericReadoutKind>()) {
            fault = QStringLiteral("\"for\" names control %1, which is not a readout");
        } else {
            for (const auto& other : panel.controls) {
                if (&other == &self) {
                    break;
                }
                const auto* index = other.template as<IndexReadoutKind>();
                if (index && index->mantissa == mantissa) {
                    fault = QStringLiteral(
                        "\"for\" names control %1, which another index already scales");
                    break;
                }
            }
        }
        if (!fault.isEmpty()) {
            RefuseLink(panel, self, fault.arg(*mantissa));
        }
    }
    void wire(const ControlDesc& self, const std::map<int, Control*>& controls) const;
};
