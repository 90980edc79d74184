#pragma once

#include <vector>

#include <QAccessibleWidget>

class MultiplierSelector;

// A multiplier list as assistive technology sees it: a combo box named by its
// label whose value is the chosen multiplier, with one child per multiplier
// that a client chooses with its action, as a user does from the list.
class MultiplierSelectorAccessible : public QAccessibleWidget
{
  public:
    explicit MultiplierSelectorAccessible(MultiplierSelector* selector);
    ~MultiplierSelectorAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    mutable std::vector<QAccessible::Id> items_;
};
