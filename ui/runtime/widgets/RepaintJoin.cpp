#include "RepaintJoin.h"

#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace {

// The bounding rectangle may hold at most this many times the widgets' own area.
constexpr double kMostSpread = 1.4;

qint64 Area(const QRect& r)
{
    return static_cast<qint64>(r.width()) * r.height();
}

// What one parent's children have changed in this event pass; a child of the
// parent, found again by its type, and gone at the pass's end.
class PassRepaints : public QObject
{
  public:
    explicit PassRepaints(QWidget& parent) : QObject(&parent)
    {
        setObjectName(Name());
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }

    void add(const QRect& r)
    {
        if (joined_.isNull()) {
            joined_ = r;
            area_ = Area(r);
            return;
        }
        const QRect bound = joined_ | r;
        if (Area(bound) <= kMostSpread * static_cast<double>(area_ + Area(r))) {
            joined_ = bound;
            area_ += Area(r);
            static_cast<QWidget*>(parent())->update(joined_);
        }
    }

    static QString Name() { return QStringLiteral("ondel-pass-repaints"); }

  private:
    QRect joined_;
    qint64 area_ = 0;
};

} // namespace

void JoinRepaint(QWidget& widget)
{
    QWidget* parent = widget.parentWidget();
    if (!parent || !widget.isVisible()) {
        return;
    }
    // Found by name: the class has no meta-object of its own to be found by.
    auto* pass = dynamic_cast<PassRepaints*>(
        parent->findChild<QObject*>(PassRepaints::Name(), Qt::FindDirectChildrenOnly));
    if (!pass) {
        pass = new PassRepaints(*parent);
    }
    pass->add(widget.geometry());
}
