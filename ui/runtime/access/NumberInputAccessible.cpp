#include "NumberInputAccessible.h"

#include <algorithm>

#include "NumberInput.h"
#include "SpokenText.h"

NumberInputAccessible::NumberInputAccessible(NumberInput* input)
    : QAccessibleWidget(input, QAccessible::EditableText)
{
}

NumberInput* NumberInputAccessible::input() const
{
    return static_cast<NumberInput*>(widget());
}

QString NumberInputAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value:
        return input()->text();
    case QAccessible::Description: {
        const QString unit = SpokenInUnit(input()->unitShown());
        const QString own = input()->accessibleDescription();
        return own.isEmpty() ? unit : own + QStringLiteral(", ") + unit;
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

void NumberInputAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // As typing it would: the input reads it and reports the edit.
    input()->setText(text);
}

QAccessible::State NumberInputAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !input()->isReadOnly();
    s.readOnly = input()->isReadOnly();
    s.selectableText = true;
    s.focusable = true;
    return s;
}

void* NumberInputAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void NumberInputAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && input()->hasSelectedText()) {
        *startOffset = input()->selectionStart();
        *endOffset = input()->selectionEnd();
    }
}

int NumberInputAccessible::selectionCount() const
{
    return input()->hasSelectedText() ? 1 : 0;
}

void NumberInputAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void NumberInputAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        input()->deselect();
    }
}

void NumberInputAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        input()->setSelection(startOffset, endOffset - startOffset);
    }
}

int NumberInputAccessible::cursorPosition() const
{
    return input()->cursorPosition();
}

void NumberInputAccessible::setCursorPosition(int position)
{
    input()->setCursorPosition(position);
}

QString NumberInputAccessible::text(int startOffset, int endOffset) const
{
    const QString all = input()->text();
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) {
        return QString();
    }
    return all.mid(startOffset, endOffset - startOffset);
}

int NumberInputAccessible::characterCount() const
{
    return static_cast<int>(input()->text().size());
}

QRect NumberInputAccessible::characterRect(int offset) const
{
    const QRect box = input()->characterBox(offset);
    return box.isNull() ? box : QRect(input()->mapToGlobal(box.topLeft()), box.size());
}

int NumberInputAccessible::offsetAtPoint(const QPoint& point) const
{
    NumberInput* field = input();
    const QPoint local = field->mapFromGlobal(point);
    if (!field->rect().contains(local)) {
        return -1;
    }
    return field->cursorPositionAt(local);
}

void NumberInputAccessible::scrollToSubstring(int, int) {}

QString NumberInputAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void NumberInputAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void NumberInputAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void NumberInputAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    const QString all = input()->text();
    const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
    input()->setText(all.left(start) + text + all.mid(end));
    input()->setCursorPosition(start + static_cast<int>(text.size()));
}
