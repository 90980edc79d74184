#pragma once

#include <optional>

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Keeps a window, frame and all, on its screen's available area each time it
// is shown: once the window manager has framed it, a window that would reach
// past the area where the program put it is made smaller, never below its
// minimum (it scrolls where even that is too large), and moved onto it. A
// window the user has moved is left where the user put it. Made before the
// window's other filters, so that it sees a show after they have placed the
// window. Owned by the window it serves.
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
    bool movedByUser_ = false;
    // Where the program put the frame on this show. While a window manager
    // frames a window, the position it reports can for a moment be none it
    // ever had, so that one is not taken for where the window is.
    QRect wanted_;
    // The frame's top-left where the program last left it once framed; a move
    // to anywhere else is the user's (through the window manager).
    std::optional<QPoint> placedAt_;
};
