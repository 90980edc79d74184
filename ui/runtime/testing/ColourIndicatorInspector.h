#pragma once

#include <QString>

class ColourIndicator;

// What tests read of a lamp beyond its colour: the text shown beside it.
class ColourIndicatorInspector
{
  public:
    explicit ColourIndicatorInspector(const ColourIndicator* lamp) : lamp_(*lamp) {}

    QString statusText() const;

  private:
    const ColourIndicator& lamp_;
};
