#pragma once

#include <vector>

#include <QString>

#include "KindBase.h"

// A choice of labelled factors.
struct MultiplierSelectorKind : KindBase
{
    static constexpr const char* name = "multiplier";
    static constexpr unsigned bit = kKindMultiplier;
    static constexpr TabGroup tabGroup = TabGroup::Entries;
    static constexpr std::array keys{"factors", "selected"};
    static constexpr const char* entryKeys[] = {"label", "value"}; // of each factor

    struct Factor
    {
        QString label;
        double value = 1.0;
    };

    std::vector<Factor> factors;
    int selected = 0; // the factor chosen at first

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
