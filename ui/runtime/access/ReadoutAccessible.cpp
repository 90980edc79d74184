#include "ReadoutAccessible.h"

#include "Readout.h"

ReadoutAccessible::ReadoutAccessible(Readout* readout)
    : QAccessibleWidget(readout, QAccessible::EditableText)
{
}

Readout* ReadoutAccessible::readout() const
{
    return static_cast<Readout*>(widget());
}

QString ReadoutAccessible::spoken() const
{
    const Readout* r = readout();
    return r->isIndex() ? r->shown().unit : r->shown().text;
}

QString ReadoutAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return spoken();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State ReadoutAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.selectableText = true;
    return s;
}

void* ReadoutAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void ReadoutAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int ReadoutAccessible::selectionCount() const
{
    return 0;
}

void ReadoutAccessible::addSelection(int, int) {}
void ReadoutAccessible::removeSelection(int) {}
void ReadoutAccessible::setSelection(int, int, int) {}

int ReadoutAccessible::cursorPosition() const
{
    return 0;
}

void ReadoutAccessible::setCursorPosition(int) {}

QString ReadoutAccessible::text(int startOffset, int endOffset) const
{
    const QString all = spoken();
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) {
        return QString();
    }
    return all.mid(startOffset, endOffset - startOffset);
}

int ReadoutAccessible::characterCount() const
{
    return static_cast<int>(spoken().size());
}

QRect ReadoutAccessible::characterRect(int) const
{
    return rect();
}

int ReadoutAccessible::offsetAtPoint(const QPoint&) const
{
    return 0;
}

void ReadoutAccessible::scrollToSubstring(int, int) {}

QString ReadoutAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
