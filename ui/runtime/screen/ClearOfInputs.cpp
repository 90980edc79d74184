#include "ClearOfInputs.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include "LeastCover.h"
#include "WindowFrame.h"

namespace {

class InputsInView : public QObject
{
  public:
    InputsInView(QWidget& box, EntryRects entries)
        : QObject(&box), box_(box), entries_(std::move(entries))
    {
        box.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::Show) {
            place();
            // Placed once: a window shown again comes back where it was, or where the user
            // moved it.
            box_.removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void place()
    {
        const QWidget* window = box_.parentWidget();
        const QScreen* screen = window ? window->screen() : nullptr;
        if (!screen) {
            return;
        }
        // A message box takes its final size from its text only as it is shown;
        // asked for its layout now, it takes it before it is placed.
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(&box_, &layout);
        // As near as it can be to where a dialog usually opens: centred over its window.
        const QSize outer = box_.size() + Decorations(box_);
        const QPoint centred =
            FrameOf(*window).center() - QPoint(outer.width(), outer.height()) / 2;
        std::vector<ScreenPart> parts{{FrameOf(*window), Harm::Margin}};
        for (const QRect& input : entries_()) {
            parts.push_back({input, Harm::Entries});
        }
        const QPoint at =
            PlaceCoveringLeast(outer, screen->availableGeometry(), parts, centred).topLeft;
        // A dialog keeps only a position its widget is moved to, or it centres
        // itself again; until it is framed, that places its inside, so the
        // frame's offset is taken from its window's.
        const QPoint offset = box_.frameGeometry() == box_.geometry()
                                  ? window->geometry().topLeft() - window->frameGeometry().topLeft()
                                  : QPoint();
        box_.move(at + offset);
    }

    QWidget& box_;
    EntryRects entries_;
};

} // namespace

void KeepInputsInView(QWidget& box, EntryRects entries)
{
    new InputsInView(box, std::move(entries));
}
