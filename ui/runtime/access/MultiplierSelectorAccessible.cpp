#include "MultiplierSelectorAccessible.h"

#include <QPointer>

#include "MultiplierSelector.h"
#include "SpokenText.h"

namespace {

class MultiplierItem : public QAccessibleInterface, public QAccessibleActionInterface
{
  public:
    MultiplierItem(MultiplierSelector* selector, int index) : selector_(selector), index_(index) {}

    bool isValid() const override { return selector_ && index_ < selector_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(selector_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? selector_->itemText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return isValid() ? QRect(selector_->mapToGlobal(QPoint(0, 0)), selector_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.selected = isValid() && selector_->currentIndex() == index_;
        s.invisible = !isValid() || !selector_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isValid() || !selector_->isEnabled()) {
            return;
        }
        // The same as choosing the item from the open list: the choice is reported.
        selector_->setCurrentIndex(index_);
        emit selector_->activated(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<MultiplierSelector> selector_;
    int index_;
};

} // namespace

MultiplierSelectorAccessible::MultiplierSelectorAccessible(MultiplierSelector* selector)
    : QAccessibleWidget(selector, QAccessible::ComboBox)
{
}

MultiplierSelectorAccessible::~MultiplierSelectorAccessible()
{
    for (QAccessible::Id id : items_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QString MultiplierSelectorAccessible::chosen() const
{
    return static_cast<QComboBox*>(widget())->currentText();
}

QString MultiplierSelectorAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return chosen();
    }
    if (t == QAccessible::Description) {
        const bool words = static_cast<MultiplierSelector*>(widget())->labelsAreWords();
        if (const QString said = SpokenUnit(chosen()); !words && said != chosen()) {
            return said;
        }
    }
    return QAccessibleWidget::text(t);
}

void* MultiplierSelectorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// The text is the choice as shown, read as a whole: no selection or cursor of its own.
void MultiplierSelectorAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int MultiplierSelectorAccessible::selectionCount() const
{
    return 0;
}

void MultiplierSelectorAccessible::addSelection(int, int) {}
void MultiplierSelectorAccessible::removeSelection(int) {}
void MultiplierSelectorAccessible::setSelection(int, int, int) {}

int MultiplierSelectorAccessible::cursorPosition() const
{
    return 0;
}

void MultiplierSelectorAccessible::setCursorPosition(int) {}

QString MultiplierSelectorAccessible::text(int startOffset, int endOffset) const
{
    const QString all = chosen();
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) {
        return QString();
    }
    return all.mid(startOffset, endOffset - startOffset);
}

int MultiplierSelectorAccessible::characterCount() const
{
    return static_cast<int>(chosen().size());
}

QRect MultiplierSelectorAccessible::characterRect(int) const
{
    return rect();
}

int MultiplierSelectorAccessible::offsetAtPoint(const QPoint&) const
{
    return 0;
}

void MultiplierSelectorAccessible::scrollToSubstring(int, int) {}

QString MultiplierSelectorAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

int MultiplierSelectorAccessible::childCount() const
{
    return static_cast<QComboBox*>(widget())->count();
}

QAccessibleInterface* MultiplierSelectorAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    while (static_cast<int>(items_.size()) <= index) {
        auto* item = new MultiplierItem(static_cast<MultiplierSelector*>(widget()),
                                        static_cast<int>(items_.size()));
        items_.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
}

int MultiplierSelectorAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (QAccessible::accessibleInterface(items_[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
