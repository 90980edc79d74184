#include "StaleReadouts.h"

#include <QWidget>

#include "Contrast.h"
#include "Readout.h"

namespace {

constexpr double kReadableContrast = 4.5;
constexpr double kDimmestShare = 0.6; // of the way from text to base
constexpr double kShareStep = 0.05;

QColor Towards(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

QColor DimmedText(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    for (double share = kDimmestShare; share > 0; share -= kShareStep) {
        const QColor dim = Towards(text, base, share);
        if (ContrastRatio(dim, base) >= kReadableContrast) {
            return dim;
        }
    }
    return text;
}

StaleReadouts::StaleReadouts(QWidget& graph) : graph_(graph) {}

const QString& StaleReadouts::Hint()
{
    static const QString hint =
        QStringLiteral("From the previous chart: move the cursor to read this one");
    return hint;
}

std::vector<QWidget*> StaleReadouts::readouts() const
{
    std::vector<QWidget*> found;
    if (QWidget* panel = graph_.parentWidget()) {
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            if (dynamic_cast<Readout*>(w)) {
                found.push_back(w);
            }
        }
    }
    return found;
}

bool StaleReadouts::anyShown() const
{
    for (const QWidget* w : readouts()) {
        if (!w->isHidden()) {
            return true;
        }
    }
    return false;
}

void StaleReadouts::markStale()
{
    if (stale_) {
        return;
    }
    stale_ = true;
    saved_.clear();
    for (QWidget* w : readouts()) {
        saved_.push_back({w, w->palette(), w->toolTip(), w->accessibleDescription()});
        QPalette dim = w->palette();
        dim.setColor(QPalette::Text, DimmedText(dim));
        w->setPalette(dim);
        w->setToolTip(Hint());
        w->setAccessibleDescription(Hint());
    }
}

void StaleReadouts::markFresh()
{
    if (!stale_) {
        return;
    }
    stale_ = false;
    for (const Saved& s : saved_) {
        if (!s.widget) {
            continue;
        }
        s.widget->setPalette(s.palette);
        // What the read-out said of itself meanwhile is newer than what was kept.
        if (s.widget->toolTip() == Hint()) {
            s.widget->setToolTip(s.toolTip);
        }
        if (s.widget->accessibleDescription() == Hint()) {
            s.widget->setAccessibleDescription(s.description);
        }
    }
    saved_.clear();
}
