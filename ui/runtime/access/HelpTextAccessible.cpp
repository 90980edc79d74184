#include "HelpTextAccessible.h"

#include <algorithm>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// QTextDocument's marks at a frame's start and end, which begin and end each
// table cell; its plain text reads them as line breaks, as the help does.
constexpr char16_t kFrameStart = 0xfdd0;
constexpr char16_t kFrameEnd = 0xfdd1;

QString Readable(QString text)
{
    for (QChar& c : text) {
        if (c == kFrameStart || c == kFrameEnd || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator) {
            c = u'\n';
        } else if (c == QChar::Nbsp) {
            c = u' ';
        }
    }
    return text;
}

} // namespace

HelpTextAccessible::HelpTextAccessible(QTextBrowser* browser)
    : QAccessibleWidget(browser, QAccessible::StaticText)
{
}

QTextBrowser* HelpTextAccessible::browser() const
{
    return static_cast<QTextBrowser*>(widget());
}

QAccessible::State HelpTextAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void* HelpTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int HelpTextAccessible::characterCount() const
{
    // The last position is the closing paragraph's end, which holds no character.
    return std::max(browser()->document()->characterCount() - 1, 0);
}

int HelpTextAccessible::bounded(int offset) const
{
    const int count = characterCount();
    return offset < 0 ? count : std::min(offset, count);
}

QString HelpTextAccessible::text(int startOffset, int endOffset) const
{
    const int start = std::clamp(startOffset, 0, characterCount());
    const int end = std::max(bounded(endOffset), start);
    QTextCursor cursor(browser()->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return Readable(cursor.selectedText());
}

void HelpTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = browser()->textCursor();
    const bool has = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = has ? cursor.selectionStart() : 0;
    *endOffset = has ? cursor.selectionEnd() : 0;
}

int HelpTextAccessible::selectionCount() const
{
    return browser()->textCursor().hasSelection() ? 1 : 0;
}

void HelpTextAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void HelpTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
}

void HelpTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = browser()->textCursor();
    cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
    cursor.setPosition(bounded(endOffset), QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
}

int HelpTextAccessible::cursorPosition() const
{
    return browser()->textCursor().position();
}

void HelpTextAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = browser()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    browser()->setTextCursor(cursor);
}

QRect HelpTextAccessible::characterRect(int offset) const
{
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        return {};
    }
    QTextBrowser* edit = browser();
    QTextCursor cursor(edit->document());
    cursor.setPosition(offset);
    const QRect at = edit->cursorRect(cursor);
    int right = at.left() + edit->fontMetrics().averageCharWidth();
    // A character ends where the next begins on the same line, a cell's mark
    // where the next cell does; a line's break and the end are as wide as an
    // average character.
    if (offset < count) {
        cursor.setPosition(offset + 1);
        const QRect next = edit->cursorRect(cursor);
        if (next.top() == at.top() && next.left() > at.left()) {
            right = next.left();
        }
    }
    const QRect box(at.left(), at.top(), right - at.left(), at.height());
    return QRect(edit->viewport()->mapToGlobal(box.topLeft()), box.size());
}

int HelpTextAccessible::offsetAtPoint(const QPoint& point) const
{
    QTextBrowser* edit = browser();
    const QPoint inside = edit->viewport()->mapFromGlobal(point);
    if (!edit->viewport()->rect().contains(inside)) {
        return -1;
    }
    return std::clamp(edit->cursorForPosition(inside).position(), 0, characterCount());
}

void HelpTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    QTextBrowser* edit = browser();
    QTextCursor cursor(edit->document());
    cursor.setPosition(bounded(endIndex));
    const QRect end = edit->cursorRect(cursor);
    cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
    const QRect start = edit->cursorRect(cursor);
    QScrollBar* bar = edit->verticalScrollBar();
    if (start.top() < 0 || end.bottom() > edit->viewport()->height()) {
        bar->setValue(bar->value() + start.top());
    }
}

QString HelpTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    (void)offset;
    // One run over the whole text: the help's words carry no formatting a reader needs.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
