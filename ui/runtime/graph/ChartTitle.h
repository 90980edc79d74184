#pragma once

#include <map>

#include <QString>

// The chart's title: parts such as "L = 1 mH", in the order of their numbers,
// separated by commas.
class ChartTitle
{
  public:
    // False when the part reads text already, which leaves the title as it is.
    bool set(int part, const QString& text);
    QString text() const;

  private:
    std::map<int, QString> parts_;
};
