#pragma once

#include <utility>
#include <vector>

#include <QRectF>

#include "LogAxisRange.h"
#include "TraceCover.h"

class AxisFrame;
class TraceStore;

// Where the traces shown run across the plot, for placing labels clear of
// them, made again only when the traces, the view or the plot's place change:
// the cursor moves far more often than any of them.
class TraceCoverCache
{
  public:
    const TraceCover& of(const TraceStore& traces, const AxisFrame& axes, const QRectF& area);

  private:
    struct Key
    {
        QRectF area;
        LogSpan x, y;
        std::vector<std::pair<int, bool>> traces; // handles, never reused, and shown or not
        bool operator==(const Key&) const = default;
    };

    Key key_;
    bool made_ = false;
    TraceCover cover_;
};
