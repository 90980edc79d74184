#pragma once

#include <QString>

#include "KindBase.h"

// A number shown read-only.
struct NumericReadoutKind : KindBase
{
    static constexpr const char* name = "readout";
    static constexpr unsigned bit = kKindReadout;
    static constexpr std::array keys{"value", "digits", "percent", "unit", "useCallback"};
    // The key of the callback told with a commit when the user asks to use the
    // value shown elsewhere: Enter or a double click on the read-out or its unit.
    static constexpr const char* useKey = "useCallback";

    double value = 0.0;
    int digits = 6;       // significant digits the number is shown with
    bool percent = false; // a change in percent: signed, two decimals, "%"
    // Written after a plain number ("°"); a read-out scaled by an index takes the
    // index's unit instead.
    QString unit;
    QString useCallback;

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
    template <class Visit> void forEachCallback(Visit&& visit) const { visit(useKey, useCallback); }
};
