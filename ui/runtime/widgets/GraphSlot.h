#pragma once

#include <utility>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "GraphApi.h"
#include "GraphKind.h"
#include "LayoutDescription.h"

// A graph control's place in its panel, with the graph's sizes. The graph is
// made inside it when the place is first shown or the graph is first asked
// for, so a panel loaded hidden loads neither the chart module nor its library
// until then. Without the module the place stays empty and the graph's
// operations fail.
class GraphSlot : public QWidget, public Control
{
  public:
    GraphSlot(const ControlDesc& desc, const GraphKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }

    // The graph, made on the first call; nullptr when it cannot be made.
    GraphApi* graph();
    bool made() const { return graph_ != nullptr; }
    void setCursorReadouts(std::vector<QPointer<QWidget>> readouts);
    void setTraceReadouts(const QString& key, std::vector<QPointer<QWidget>> controls);

    QSize sizeHint() const override { return GraphApi::SizeInLines(fontMetrics().height()); }
    // In lines of text, or the graph's own minimum once it is made and asks for more.
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    ControlDesc desc_; // what the graph is made from
    std::vector<QPointer<QWidget>> readouts_;
    // Under each key, the controls shown with its traces.
    std::vector<std::pair<QString, std::vector<QPointer<QWidget>>>> traceReadouts_;
    GraphApi* graph_ = nullptr; // a child widget, owned by this
    bool failed_ = false;
};
