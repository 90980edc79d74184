#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class GraphApi;

// The graph for assistive technology: a chart whose value is the cursor's
// index, which a client can set to move the cursor. It is labelled by the
// title of its value axis ("Reactance"), drawn beside the plot, so that a
// screen reader says "Reactance chart" where the name and the role together
// would say "chart" twice; the name stays the layout's label.
class GraphAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
  public:
    explicit GraphAccessible(GraphApi* graph);
    ~GraphAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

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
    QAccessible::Id label_;
};
