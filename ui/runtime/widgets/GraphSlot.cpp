#include "GraphSlot.h"

#include <QEvent>
#include <QVBoxLayout>

#include "GraphLoader.h"

GraphSlot::GraphSlot(const ControlDesc& desc, const GraphKind& kind, QWidget* parent)
    : QWidget(parent), desc_(desc)
{
    desc_.fields = kind;  // what the graph is made from, whatever desc held
    desc_.hidden = false; // the slot is what the panel hides and shows
    // Where the graph will take its tab stop; it takes over focus once made.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(minimumSizeHint());
    // A chart view's, so that the graph takes the room a larger window gives.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

GraphApi* GraphSlot::graph()
{
    if (graph_ || failed_) {
        return graph_;
    }
    const GraphMaker make = FindGraphMaker();
    if (!make) {
        failed_ = true;
        setFocusPolicy(Qt::NoFocus); // an empty place is no Tab stop
        return nullptr;
    }
    graph_ = make(desc_, *desc_.as<GraphKind>(), this);
    QWidget* w = graph_->widget();
    // The graph takes the name the panel gave this place, which assistive
    // technology then meets once, on the chart itself.
    w->setAccessibleName(accessibleName());
    setAccessibleName(QString());
    graph_->setCursorReadouts(readouts_);
    for (const auto& [key, controls] : traceReadouts_) {
        graph_->setTraceReadouts(key, controls);
    }
    relayEventsOf(*graph_);
    layout()->addWidget(w);
    // A widget made later joins the end of the window's tab chain; it moves to
    // this place's stop before it takes this place's focus.
    QWidget::setTabOrder(this, w);
    setFocusProxy(w);
    w->show();
    return graph_;
}

void GraphSlot::setCursorReadouts(std::vector<QPointer<QWidget>> readouts)
{
    readouts_ = std::move(readouts);
    if (graph_) {
        graph_->setCursorReadouts(readouts_);
    }
}

QSize GraphSlot::minimumSizeHint() const
{
    const QSize lines = GraphApi::MinimumSizeInLines(fontMetrics().height());
    return graph_ ? lines.expandedTo(graph_->widget()->minimumSize()) : lines;
}

void GraphSlot::setTraceReadouts(const QString& key, std::vector<QPointer<QWidget>> controls)
{
    if (graph_) {
        graph_->setTraceReadouts(key, controls);
    }
    const auto same = [&key](const auto& group) { return group.first == key; };
    std::erase_if(traceReadouts_, same);
    traceReadouts_.emplace_back(key, std::move(controls));
}

bool GraphSlot::event(QEvent* event)
{
    // The graph's minimum grows with its legend's widest entry.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutRequest) {
        setMinimumSize(minimumSizeHint());
    }
    return QWidget::event(event);
}

void GraphSlot::showEvent(QShowEvent* event)
{
    graph();
    QWidget::showEvent(event);
}

Control* GraphKind::makeWidget(const ControlDesc& desc, QWidget* parent) const
{
    return new GraphSlot(desc, *this, parent);
}

void GraphKind::wire(const ControlDesc& self, const std::map<int, Control*>& controls) const
{
    std::vector<QPointer<QWidget>> readouts;
    for (const int id : cursorReadouts) {
        readouts.emplace_back(controls.at(id)->widget());
    }
    auto* slot = static_cast<GraphSlot*>(controls.at(self.id));
    slot->setCursorReadouts(std::move(readouts));
    for (const auto& [key, ids] : {std::pair(traceReadoutsKey, traceReadouts),
                                   std::pair(traceReadoutsKey2, traceReadouts2)}) {
        if (key.isEmpty()) {
            continue;
        }
        std::vector<QPointer<QWidget>> traceControls;
        for (const int id : ids) {
            traceControls.emplace_back(controls.at(id)->widget());
        }
        slot->setTraceReadouts(key, std::move(traceControls));
    }
}
