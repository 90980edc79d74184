#pragma once

#include <vector>

#include <QString>

#include "KindBase.h"

// A choice of labelled factors: the units of a number input, or, with "words",
// a choice of the program's own whose labels are words in the user's language.
struct MultiplierSelectorKind : KindBase
{
    static constexpr const char* name = "multiplier";
    static constexpr unsigned bit = kKindMultiplier;
    static constexpr TabGroup tabGroup = TabGroup::Entries;
    static constexpr std::array keys{"factors", "selected", "words"};
    static constexpr const char* entryKeys[] = {"label", "value"}; // of each factor

    struct Factor
    {
        QString label;
        double value = 1.0;
    };

    std::vector<Factor> factors;
    int selected = 0; // the factor chosen at first
    // The labels are words, translated and said as they read, and a typed letter
    // finds a label as a list's own search does; without it they are units or
    // symbols, and a letter is an SI prefix.
    bool words = false;

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
    template <class Visit> void forEachText(Visit&& visit)
    {
        if (words) {
            for (Factor& factor : factors) {
                visit(factor.label);
            }
        }
    }
};
