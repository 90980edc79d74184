#pragma once

#include <QAccessibleWidget>

class Readout;

// A read-out as assistive technology sees it: read-only text named by its label,
// whose text is the value with its prefix and unit ("5.03293 kHz") and whose
// description says why an unusual value reads as it does. The spoken text is
// not the widget's own, so it has no selection or cursor of its own to offer.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    explicit ReadoutAccessible(Readout* readout);

    QString text(QAccessible::Text t) const override;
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
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    // What is read: the whole value for a number, the prefix and unit for an index.
    QString spoken() const;
    Readout* readout() const;
};
