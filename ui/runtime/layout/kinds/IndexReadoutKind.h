#pragma once

#include <optional>

#include <QString>

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// A power of 1000 shown read-only as an SI prefix with a unit; with "for", the
// prefix and unit of the mantissa read-out it scales, the two read as one value.
struct IndexReadoutKind
{
    static constexpr const char* name = "index";
    // The keys this kind reads beyond those of every control.
    static constexpr const char* keys[] = {"value", "unit", "for"};

    double value = 0.0;
    QString unit;
    std::optional<int> mantissa; // the read-out whose value this index scales

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
