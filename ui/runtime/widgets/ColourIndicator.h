#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ColourIndicatorKind.h"
#include "Control.h"

class QLabel;
class StaleMarks;

// A round lamp whose colour is set by the program. Each colour the layout names
// also brings a glyph in the lamp, a short text beside it and an accessible
// description, so the status never rests on colour alone. A state with a
// stale note marks the controls the layout names as out of date.
class ColourIndicator : public QWidget, public Control
{
  public:
    ColourIndicator(const ColourIndicatorKind& kind, QWidget* parent);
    ~ColourIndicator() override;

    // The marks of the controls that a state's stale note speaks of.
    void markWhenStale(std::unique_ptr<StaleMarks> marks);

    QWidget* widget() override { return this; }
    bool setAttribute(int attribute, int value) override;
    bool attribute(int attribute, int& value) const override;

    int colour() const { return colour_; }
    // The short text of the state shown, as beside the lamp: "Results up to date".
    QString stateText() const;
    // Called each time the program sets the lamp, to its colour or another.
    void watchSet(std::function<void()> set) { set_ = std::move(set); }

  private:
    friend class ColourIndicatorInspector; // what tests read of the text beside the lamp

    class Lamp;

    void apply();

    std::vector<ColourIndicatorKind::State> states_;
    int colour_;
    Lamp* lamp_;
    QLabel* text_;
    std::unique_ptr<StaleMarks> stale_;
    std::function<void()> set_;
};
