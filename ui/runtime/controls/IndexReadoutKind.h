#pragma once

#include <QString>

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// A power of 1000 shown read-only as an SI prefix with a unit.
struct IndexReadoutKind
{
    static constexpr const char* name = "index";
    // The keys this kind reads beyond those of every control.
    static constexpr const char* keys[] = {"value", "unit"};

    double value = 0.0;
    QString unit;

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
