#pragma once

#include <optional>

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// A window whose closing only hides it: Esc and Ctrl+W hide it, and it comes
// back where it was when shown again. Owned by the window it serves.
class HidingWindow : public QObject
{
  public:
    explicit HidingWindow(QWidget& window);

    // The window's outer frame when it was last hidden; none before that.
    std::optional<QRect> lastFrame() const { return lastFrame_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    std::optional<QPoint> lastPosition_;
    std::optional<QRect> lastFrame_;
};
