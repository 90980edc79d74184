#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

// Ends the event loop once each watched window has had its first paint. The
// exit is queued behind the paint event, so it runs only after the repaint that
// event began, children and flush to the screen included, is over.
class FirstPaintExit : public QObject
{
  public:
    explicit FirstPaintExit(std::initializer_list<QWidget*> windows) : pending_(windows)
    {
        for (QWidget* w : pending_) {
            w->installEventFilter(this);
        }
        // A window that never paints must fail the run, not hang the measurement.
        QTimer::singleShot(kGiveUpMs, this, [] {
            std::fputs("no first paint within the time allowed\n", stderr);
            std::_Exit(2);
        });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto it = std::find(pending_.begin(), pending_.end(), watched);
            if (it != pending_.end()) {
                pending_.erase(it);
                if (pending_.empty()) {
                    exitOnceLooping();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static constexpr int kGiveUpMs = 10000;

    // A paint can come before the event loop starts (inside a processEvents
    // call of the start-up), and an exit then would be lost.
    void exitOnceLooping()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (thread()->loopLevel() > 0) {
                    QCoreApplication::exit(0);
                } else {
                    exitOnceLooping();
                }
            },
            Qt::QueuedConnection);
    }

    std::vector<QWidget*> pending_;
};
