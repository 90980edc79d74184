#pragma once

#include <vector>

#include <QWidget>

#include "ColourIndicatorKind.h"
#include "Control.h"

class QLabel;

// A round lamp whose colour is set by the program. Each colour the layout names
// also brings a glyph in the lamp, a short text beside it and an accessible
// description, so the status never rests on colour alone.
class ColourIndicator : public QWidget, public Control
{
  public:
    ColourIndicator(const ColourIndicatorKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
    bool setAttribute(int attribute, int value) override;

    int colour() const { return colour_; }

  private:
    friend class ColourIndicatorInspector; // what tests read of the text beside the lamp

    class Lamp;

    void apply();

    std::vector<ColourIndicatorKind::State> states_;
    int colour_;
    Lamp* lamp_;
    QLabel* text_;
};
