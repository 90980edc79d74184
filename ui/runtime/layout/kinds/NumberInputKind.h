#pragma once

#include <optional>

#include <QString>

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// A typed number with the range it accepts, the unit it is in and the selector
// whose factor it is multiplied by.
struct NumberInputKind
{
    static constexpr const char* name = "number";
    // The keys this kind reads beyond those of every control.
    static constexpr const char* keys[] = {"value",    "minimum",    "maximum",   "unit",
                                           "unitName", "multiplier", "rightClick"};

    double value = 0.0;
    double minimum = -1e300;
    double maximum = 1e300;
    QString unit;                  // the symbol typed after the number and its prefix: "Ω"
    QString unitName;              // the unit written out: "ohm"
    std::optional<int> multiplier; // the id of the selector a typed prefix chooses in
    bool editMenu = false;         // a right click opens the edit menu, not the callback

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
