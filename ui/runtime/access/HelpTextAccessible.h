#pragma once

#include <QAccessibleWidget>

class QTextBrowser;

// A help window's text as assistive technology sees it: read-only text named
// "Help", with a cursor and a selection but nothing to edit. Its characters are
// the document's positions one for one, each table's cell marks read as line
// breaks, so that a screen reader reads a key and what it does as two lines
// rather than the document's marks; every position up to the end has a box,
// where the text scrolls out of sight as well, and offsets past the end are
// never handed to the document, whose cursor would complain on standard error.
class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    explicit HelpTextAccessible(QTextBrowser* browser);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    using QAccessibleWidget::text;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QTextBrowser* browser() const;
    // An offset within 0 to the character count, -1 the end.
    int bounded(int offset) const;
};
