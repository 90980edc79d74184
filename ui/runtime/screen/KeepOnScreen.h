#pragma once

#include <QObject>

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
