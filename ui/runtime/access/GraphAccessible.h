#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class GraphApi;

// The graph for assistive technology: a chart whose value is the cursor's
// index, which a client can set to move the cursor.
class GraphAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
  public:
    explicit GraphAccessible(GraphApi* graph);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    GraphApi* graph() const { return graph_; }

    GraphApi* graph_;
};
