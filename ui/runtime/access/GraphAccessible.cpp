#include "GraphAccessible.h"

#include <cmath>

#include "GraphApi.h"

GraphAccessible::GraphAccessible(GraphApi* graph)
    : QAccessibleWidget(graph->widget(), QAccessible::Chart), graph_(graph)
{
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
