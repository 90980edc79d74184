#pragma once

#include <optional>
#include <vector>

#include <QComboBox>
#include <QList>

#include "Control.h"
#include "MultiplierSelectorKind.h"

// A choice of labelled factors; its value is the chosen factor. Typing an SI
// prefix letter chooses the factor of that power of ten, unless the labels are
// words; Ctrl+C copies the chosen label.
class MultiplierSelector : public QComboBox, public Control
{
  public:
    MultiplierSelector(const MultiplierSelectorKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
    bool value(double& out) const override;
    bool setValue(double v) override;

    // The factors that are powers of ten, as their exponents, in the list's order.
    QList<int> exponents() const;

    // Chooses 10^exponent as a user's choice would, reporting the change; false
    // when no factor is that power.
    bool chooseExponent(int exponent);

    // Marks the selector as the unit of a number input, which copies the choice with its number.
    void setScalesInput() { scalesInput_ = true; }
    // A choice standing on its own is copied as its label.
    std::optional<ReadoutText> copiedValue() const override;

    // Whether its labels are words of the program's own, not units or symbols.
    bool labelsAreWords() const { return words_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::vector<double> factors_;
    std::vector<std::optional<int>> exponents_; // of each factor, when it is a power of ten
    bool scalesInput_ = false;
    bool words_ = false;
};
