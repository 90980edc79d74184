#pragma once

#include "KindBase.h"

// A number shown read-only.
struct NumericReadoutKind : KindBase
{
    static constexpr const char* name = "readout";
    static constexpr unsigned bit = kKindReadout;
    static constexpr std::array keys{"value", "digits", "percent"};

    double value = 0.0;
    int digits = 6;       // significant digits the number is shown with
    bool percent = false; // a change in percent: signed, two decimals, "%"

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
