#include "ClearOfInputs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include "KeepOnScreen.h"
#include "LeastCover.h"
#include "Panel.h"

namespace {

class InputsInView : public QObject
{
  public:
    explicit InputsInView(QWidget& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::Show) {
            place();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void place()
    {
        const auto* panel = dynamic_cast<const Panel*>(box_.parentWidget());
        const QScreen* screen = panel ? panel->screen() : nullptr;
        if (!screen) {
            return;
        }
        // A message box takes its final size from its text only as it is shown;
        // asked for its layout now, it takes it before it is placed.
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(&box_, &layout);
        // As near as it can be to where a dialog usually opens: centred over its window.
        const QSize outer = box_.size() + Decorations(box_);
        const QPoint centred = FrameOf(*panel).center() - QPoint(outer.width(), outer.height()) / 2;
        const std::vector<QRect> inputs = panel->entryRects();
        const QPoint at =
            PlaceCoveringLeast(outer, screen->availableGeometry(), inputs, centred, FrameOf(*panel))
                .topLeft;
        // A dialog keeps only a position its widget is moved to, or it centres
        // itself again; until it is framed, that places its inside, so the
        // frame's offset is taken from its panel's.
        const QPoint offset = box_.frameGeometry() == box_.geometry()
                                  ? panel->geometry().topLeft() - panel->frameGeometry().topLeft()
                                  : QPoint();
        box_.move(at + offset);
    }

    QWidget& box_;
};

} // namespace

void KeepInputsInView(QWidget& box)
{
    new InputsInView(box);
}
