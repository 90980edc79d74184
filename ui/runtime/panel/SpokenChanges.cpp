#include "SpokenChanges.h"

#include <algorithm>

#include <QApplication>

#include "ColourIndicator.h"
#include "Readout.h"
#include "SpokenText.h"
#include "SpokenWords.h"

SpokenChanges::SpokenChanges(QWidget& panel) : QObject(&panel), panel_(panel) {}

void SpokenChanges::watch(Readout& readout, int row, int column)
{
    const auto at = std::find_if(results_.begin(), results_.end(), [&](const Watched& w) {
        return std::pair(w.row, w.column) > std::pair(row, column);
    });
    results_.insert(at, Watched{&readout, row, column});
    // What changes while the user is in another window (the Design window
    // following a calculation, or filled as it first opens) is not theirs to hear.
    readout.watchShown([this, r = &readout](bool changed) {
        if (!panel_.isActiveWindow()) {
            return;
        }
        written_ = true;
        if (changed) {
            for (Watched& w : results_) {
                w.changed = w.changed || w.readout == r;
            }
        }
        post();
    });
}

void SpokenChanges::watch(ColourIndicator& lamp)
{
    lamp_ = &lamp;
    lampSaid_ = lamp.stateText();
    lamp.watchSet([this] {
        if (!panel_.isActiveWindow()) {
            lampSaid_ = lamp_->stateText(); // the state the user comes back to
            return;
        }
        lampSet_ = true;
        post();
    });
}

void SpokenChanges::post()
{
    if (posted_) {
        return;
    }
    posted_ = true;
    // Queued behind the rest of the step, and dropped with the panel.
    QMetaObject::invokeMethod(
        this,
        [this] {
            posted_ = false;
            say();
        },
        Qt::QueuedConnection);
}

void SpokenChanges::say()
{
    QStringList changed;
    qsizetype focused = -1;
    const QWidget* focus = QApplication::focusWidget();
    for (Watched& w : results_) {
        if (!w.changed) {
            continue;
        }
        w.changed = false;
        if (w.readout == focus || w.readout->partner() == focus) {
            focused = changed.size();
        }
        changed.append(w.readout->accessibleName() + u' ' + SpokenQuantity(w.readout->shown()));
    }
    QString status;
    if (lamp_ && lampSet_ && (written_ || lamp_->stateText() != lampSaid_)) {
        status = lamp_->stateText();
        lampSaid_ = status;
    }
    lampSet_ = false;
    written_ = false;
    Speak(&panel_, SpokenSummary(changed, focused, status));
}
