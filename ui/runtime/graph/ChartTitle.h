#pragma once

#include <map>

#include <QString>

#include "ChangeCount.h"

class QChart;

// The chart's title: parts such as "L = 1 mH", in the order of their numbers,
// separated by commas.
class ChartTitle
{
  public:
    // The title is drawn into the plot's picture, whose changes are counted
    // in changes; both outlive this.
    ChartTitle(QChart& chart, ChangeCount& changes) : chart_(chart), changes_(changes) {}

    // False when the part reads text already, which leaves the title as it is.
    bool set(int part, const QString& text);
    QString text() const;

  private:
    QChart& chart_;
    ChangeCount& changes_;
    std::map<int, QString> parts_;
};
