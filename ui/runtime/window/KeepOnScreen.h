#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps a window, frame and all, on its screen's available area each time it
// is shown: once the window manager has framed it, a window that reaches past
// the area is made smaller, never below its minimum (it scrolls where even
// that is too large), and moved onto it. Owned by the window it serves.
class KeepOnScreen : public QObject
{
  public:
    explicit KeepOnScreen(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void check();

    QWidget& window_;
    bool due_ = false; // shown, and not yet seen framed
};

// A window with its frame, each side rounded up to whole units, so that a
// frame drawn at a scale lies inside it; the window alone until it is framed.
QRect FrameOf(const QWidget& window);

// The size a window manager's frame adds to the window: its own once it is
// framed, else that of another of the program's shown windows, else none.
QSize Decorations(const QWidget& window);

// Moves a window so that its frame's top-left is at `frameTopLeft`, whether
// or not the window manager has framed it yet.
void MoveFrameTo(QWidget& window, QPoint frameTopLeft);
