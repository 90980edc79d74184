#pragma once

#include <vector>

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QString>

class QWidget;

// The read-outs that show a graph's cursor values, marked as the previous
// chart's from the moment its traces are replaced until the cursor moves
// again: their text dimmed, and a hint in their tooltip and accessible
// description. The read-outs are those on the graph's panel.
class StaleReadouts
{
  public:
    explicit StaleReadouts(QWidget& graph);

    void markStale();
    void markFresh();
    bool stale() const { return stale_; }
    // Whether any of the read-outs is shown, so that a hint about them means something.
    bool anyShown() const;

    static const QString& Hint();

  private:
    struct Saved
    {
        QPointer<QWidget> widget;
        QPalette palette;
        QString toolTip;
        QString description;
    };

    std::vector<QWidget*> readouts() const;

    QWidget& graph_;
    std::vector<Saved> saved_;
    bool stale_ = false;
};

// Text dimmed from the palette's text colour towards its base, still readable
// on that base (a contrast of at least 4.5:1).
QColor DimmedText(const QPalette& palette);
