#pragma once

#include <optional>

#include <QObject>
#include <QPoint>

class QWidget;

// Keeps a window, frame and all, on its screen's available area each time it
// is shown: once the window manager has framed it, a window that reaches past
// the area is made smaller, never below its minimum (it scrolls where even
// that is too large), and moved onto it. A window the user has moved is left
// where the user put it. Owned by the window it serves.
class KeepOnScreen : public QObject
{
  public:
    explicit KeepOnScreen(QWidget& window);

    // Whether someone other than the program has moved the window since it was placed.
    bool movedByUser() const { return movedByUser_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void check();

    QWidget& window_;
    bool due_ = false; // shown, and not yet seen framed
    // Painted since it was shown. Until then a window manager framing it can
    // report, for a moment, a place it never had, which is not acted on.
    bool painted_ = false;
    bool movedByUser_ = false;
    // The frame's top-left where the program last left it once framed; a move
    // to anywhere else is the user's (through the window manager).
    std::optional<QPoint> placedAt_;
};
