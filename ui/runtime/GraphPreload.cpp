#include "GraphPreload.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "GraphLoader.h"

namespace {

void InTwoPasses(void (*work)())
{
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [work] { QTimer::singleShot(0, QCoreApplication::instance(), work); });
}

// Watches one window for its first paint, and is gone after it.
class FirstPaint : public QObject
{
  public:
    explicit FirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            InTwoPasses(PreloadGraphMaker);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void PreloadGraphAfterFirstPaint(QWidget& window)
{
    new FirstPaint(window);
}
