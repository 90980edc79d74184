#pragma once

#include <optional>

#include <QObject>
#include <QPoint>

class QWidget;

// A window whose closing only hides it: Esc and Ctrl+W hide it, it first opens
// beside the window already shown where the screen has room, and it comes back
// where it was when shown again. Owned by the window it serves.
class HidingWindow : public QObject
{
  public:
    explicit HidingWindow(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeOnFirstShow();

    QWidget& window_;
    std::optional<QPoint> lastPosition_;
};
