#pragma once

#include <optional>

#include <QString>

#include "KindBase.h"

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
    void check(const ControlDesc& self, const PanelDesc& panel) const;
    void wire(const ControlDesc& self, const std::map<int, Control*>& controls) const;
};
