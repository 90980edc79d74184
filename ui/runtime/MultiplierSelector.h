#pragma once

#include <vector>

#include <QComboBox>

#include "Control.h"
#include "controls/MultiplierSelectorKind.h"

// A choice of labelled factors; its value is the chosen factor.
class MultiplierSelector : public QComboBox, public Control
{
  public:
    MultiplierSelector(const MultiplierSelectorKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
    bool value(double& out) const override;
    bool setValue(double v) override;

  private:
    std::vector<double> factors_;
};
