#include "GraphAccessible.h"

#include "GraphControl.h"

GraphAccessible::GraphAccessible(GraphControl* graph) : QAccessibleWidget(graph, QAccessible::Chart)
{
}

GraphControl* GraphAccessible::graph() const
{
    return static_cast<GraphControl*>(widget());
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

void GraphAccessible::setCurrentValue(const QVariant& value)
{
    graph()->moveCursorByAccess(value.toInt());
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
