#pragma once

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// A typed number with the range it accepts.
struct NumberInputKind
{
    static constexpr const char* name = "number";
    // The keys this kind reads beyond those of every control.
    static constexpr const char* keys[] = {"value", "minimum", "maximum"};

    double value = 0.0;
    double minimum = -1e300;
    double maximum = 1e300;

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
