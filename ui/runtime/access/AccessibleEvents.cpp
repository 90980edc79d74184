#include "AccessibleEvents.h"

#include <QAccessible>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "AtSpiSignals.h"
#include "NumberInput.h"
#include "PanelAccessible.h"
#include "Readout.h"
#include "SpokenWords.h"

namespace {

// What handled the events before the layer did, if anything did: Qt calls a
// handler in its bridge's place.
QAccessible::UpdateHandler previous = nullptr;

void PassOn(QAccessibleEvent* event)
{
    if (previous) {
        previous(event);
        return;
    }
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    if (QPlatformAccessibility* bridge = platform ? platform->accessibility() : nullptr) {
        bridge->notifyAccessibilityUpdate(event);
    }
}

void SaySpoken(const SpokenEvent& spoken)
{
    auto* from = qobject_cast<QWidget*>(spoken.object());
    QWidget* window = from ? from->window() : nullptr;
    if (auto* panel =
            dynamic_cast<PanelAccessible*>(QAccessible::queryAccessibleInterface(window))) {
        panel->say(spoken.words());
    }
}

void Handle(QAccessibleEvent* event)
{
    if (const auto* spoken = dynamic_cast<const SpokenEvent*>(event)) {
        SaySpoken(*spoken);
        return;
    }
    const QAccessible::Event type = event->type();
    const bool textEvent = type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
                           type == QAccessible::TextUpdated ||
                           type == QAccessible::TextCaretMoved ||
                           type == QAccessible::TextSelectionChanged;
    // An input rewriting its own text (its number once an edit ends, the same
    // number again at a calculation) says its value in words where that tells
    // anything; Orca would read the rewritten text out as typed.
    if (const auto* input = dynamic_cast<const NumberInput*>(event->object());
        textEvent && input && input->rewriting()) {
        return;
    }
    // A read-out's line edit tells of its own text, the number alone, while the
    // read-out reads as the value with its unit and says a new value by its
    // name's change; its text events would mislead a client, and the dozens a
    // calculation makes would have Orca drop the program's words as a flood.
    if (textEvent && dynamic_cast<const Readout*>(event->object())) {
        return;
    }
    if (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) {
        SendObjectEvent(event->accessibleInterface(), QStringLiteral("PropertyChange"),
                        type == QAccessible::NameChanged ? QStringLiteral("accessible-name")
                                                         : QStringLiteral("accessible-description"),
                        0, 0, ChangeWithoutValue());
        return;
    }
    PassOn(event);
}

} // namespace

void FilterAccessibleEvents()
{
    static const bool installed =
        (RegisterSignalTypes(), previous = QAccessible::installUpdateHandler(Handle), true);
    (void)installed;
}
