/*
 * A combo box whose entries and factors_ are filled in the same order, so the current index finds
 * the value.
 */
#include "MultiplierSelector.h"

#include <algorithm>

#include "Events.h"

MultiplierSelector::MultiplierSelector(const MultiplierSelectorKind& kind, QWidget* parent)
    : QComboBox(parent)
{
    for (const auto& factor : kind.factors) {
        addItem(factor.label);
        factors_.push_back(factor.value);
    }
    setCurrentIndex(kind.selected);
    // Qt emits activated only for a user's choice, so setValue reports nothing.
    connect(this, &QComboBox::activated, this, [this](int) { report(kEventValueChanged); });
}

bool MultiplierSelector::value(double& out) const
{
    if (currentIndex() < 0) {
        return false;
    }
    out = factors_[static_cast<std::size_t>(currentIndex())];
    return true;
}

bool MultiplierSelector::setValue(double v)
{
    // Compares exactly; a value that is not among the factors leaves the selection as it was.
    const auto it = std::find(factors_.begin(), factors_.end(), v);
    if (it == factors_.end()) {
        return false;
    }
    setCurrentIndex(static_cast<int>(it - factors_.begin()));
    return true;
}

Control* MultiplierSelectorKind::makeWidget(const ControlDesc&, QWidget* parent) const
{
    return new MultiplierSelector(*this, parent);
}
