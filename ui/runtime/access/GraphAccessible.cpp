#include "GraphAccessible.h"

#include <cmath>

#include <QPointer>
#include <QWidget>

#include "GraphApi.h"

namespace {

// The value axis's title as a label of the graph; drawn in the graph's scene,
// it has no widget of its own.
class AxisTitle : public QAccessibleInterface
{
  public:
    explicit AxisTitle(GraphApi* graph) : graph_(graph->widget()), api_(graph) {}

    bool isValid() const override { return !graph_.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(graph_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? api_->valueAxisTitle() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return isValid() ? QRect(graph_->mapToGlobal(QPoint(0, 0)), QSize(0, 0)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !isValid() || !graph_->isVisible();
        s.readOnly = true;
        return s;
    }

  private:
    QPointer<QWidget> graph_;
    GraphApi* api_;
};

} // namespace

GraphAccessible::GraphAccessible(GraphApi* graph)
    : QAccessibleWidget(graph->widget(), QAccessible::Chart), graph_(graph),
      label_(QAccessible::registerAccessibleInterface(new AxisTitle(graph)))
{
}

GraphAccessible::~GraphAccessible()
{
    QAccessible::deleteAccessibleInterface(label_);
}

int GraphAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* GraphAccessible::child(int index) const
{
    if (index == QAccessibleWidget::childCount()) {
        return QAccessible::accessibleInterface(label_);
    }
    return QAccessibleWidget::child(index);
}

int GraphAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child == QAccessible::accessibleInterface(label_)) {
        return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(child);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
GraphAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
        related.append({QAccessible::accessibleInterface(label_), QAccessible::Label});
    }
    return related;
}

void* GraphAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString GraphAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return graph()->cursorSummary();
    }
    return QAccessibleWidget::text(t);
}

QVariant GraphAccessible::currentValue() const
{
    return graph()->cursorPositionForAccess();
}

// The value arrives as a double: converted to an int as it stands, NaN, infinities
// and values past the int range would all become some point (the first, mostly),
// so only a finite whole number of a point of the sweep moves the cursor.
void GraphAccessible::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const double index = value.toDouble(&ok);
    if (!ok || !std::isfinite(index) || index != std::floor(index) || index < 0.0 ||
        index >= graph()->pointCount()) {
        return;
    }
    graph()->moveCursorByAccess(static_cast<int>(index));
}

QVariant GraphAccessible::maximumValue() const
{
    return std::max(0, graph()->pointCount() - 1);
}

QVariant GraphAccessible::minimumValue() const
{
    return 0;
}

QVariant GraphAccessible::minimumStepSize() const
{
    return 1;
}
