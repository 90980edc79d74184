#pragma once

#include <functional>

#include <QLineEdit>

#include "Control.h"
#include "controls/IndexReadoutKind.h"
#include "controls/NumericReadoutKind.h"

// A value shown read-only, as a number or as a power-of-1000 prefix with a unit.
// The text can be selected and copied, and assistive technology reads it.
class Readout : public QLineEdit, public Control
{
  public:
    Readout(const NumericReadoutKind& kind, QWidget* parent);
    Readout(const IndexReadoutKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
    bool value(double& out) const override;
    bool setValue(double v) override;

  private:
    // Shows value through format, as wide as the text widest needs.
    Readout(double value, std::function<QString(double)> format, const QString& widest,
            QWidget* parent);

    std::function<QString(double)> format_;
    double value_;
};
