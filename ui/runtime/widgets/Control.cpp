#include "Control.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

void Control::setUnused(const QString& why)
{
    QWidget* w = widget();
    w->setEnabled(why.isEmpty());
    w->setToolTip(why);
    w->setAccessibleDescription(why);
    // Its caption is dimmed with it, so that the row reads as one thing out of use.
    for (QLabel* label : w->window()->findChildren<QLabel*>()) {
        if (label->buddy() == w) {
            label->setEnabled(why.isEmpty());
        }
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent described(w, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}
