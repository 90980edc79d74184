#include "SpokenWords.h"

#include <QAccessible>
#include <QWidget>

// An alert is the nearest of Qt's events to words to be said; the layer's
// accessibility takes it before Qt's bridge would see it.
SpokenEvent::SpokenEvent(QWidget* from, QString words)
    : QAccessibleEvent(from, QAccessible::Alert), words_(std::move(words))
{
}

void Speak(QWidget* from, const QString& words)
{
    if (!from || words.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    SpokenEvent event(from, words);
    QAccessible::updateAccessibility(&event);
}
