#pragma once

#include <QLineEdit>

#include "Control.h"
#include "controls/NumberInputKind.h"

// A typed number. Every edit reports a value change; only text that parses and
// lies in range becomes the value, and when editing ends on invalid text the
// field shows the value it held before the edit again.
class NumberInput : public QLineEdit, public Control
{
  public:
    NumberInput(const NumberInputKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
    bool value(double& out) const override;
    bool setValue(double v) override;

    bool isTextValid() const { return problem_.isEmpty(); }

  private:
    void onEdited(const QString& text);
    void onEditingFinished();
    void showValue();
    void showProblem(const QString& problem);

    double value_;
    double committed_; // the value when the current edit began
    double minimum_, maximum_;
    QString problem_;
    QAction* warning_;
};
