#pragma once

#include <vector>

#include <QAccessibleWidget>

class MultiplierSelector;

// A multiplier list as assistive technology sees it: a combo box named by its
// label whose value is the chosen multiplier, with one child per multiplier
// that a client chooses with its action, as a user does from the list. Its
// text is the choice as shown ("kΩ"), which a screen reader takes for the
// list's value, and its description the choice in words ("kiloohm") where the
// two differ.
class MultiplierSelectorAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    explicit MultiplierSelectorAccessible(MultiplierSelector* selector);
    ~MultiplierSelectorAccessible() override;

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QString chosen() const;

    mutable std::vector<QAccessible::Id> items_;
};
