#include "RepaintJoin.h"

#include <QRect>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

// The bounding rectangle may hold at most this many times the widgets' own area.
constexpr double kMostSpread = 1.4;

// What a parent's children have changed in this event pass, kept on the parent
// itself rather than in an object of a class of this file's: the chart module
// links a copy of this file of its own, and both must find what the other
// joined.
constexpr char kJoined[] = "_ondel_repaint_joined"; // QRect
constexpr char kArea[] = "_ondel_repaint_area";     // qint64, the widgets' own area

qint64 Area(const QRect& r)
{
    return static_cast<qint64>(r.width()) * r.height();
}

} // namespace

void JoinRepaint(QWidget& widget)
{
    QWidget* parent = widget.parentWidget();
    if (!parent || !widget.isVisible()) {
        return;
    }
    const QRect r = widget.geometry();
    const QVariant held = parent->property(kJoined);
    if (!held.isValid()) {
        parent->setProperty(kJoined, r);
        parent->setProperty(kArea, Area(r));
        // Forgotten once the pass is over.
        QTimer::singleShot(0, parent, [parent] {
            parent->setProperty(kJoined, QVariant());
            parent->setProperty(kArea, QVariant());
        });
        return;
    }
    const QRect joined = held.toRect();
    const qint64 area = parent->property(kArea).toLongLong() + Area(r);
    const QRect bound = joined | r;
    if (Area(bound) <= kMostSpread * static_cast<double>(area)) {
        parent->setProperty(kJoined, bound);
        parent->setProperty(kArea, area);
        parent->update(bound);
    }
}
