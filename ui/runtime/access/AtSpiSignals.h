#pragma once

#include <QString>
#include <QVariant>

class QAccessibleInterface;

// Sends an AT-SPI event of org.a11y.atspi.Event.Object from the object, on
// the connection Qt's bridge serves it on and in the form the bridge sends
// its own events: detail, two numbers, the event's data and the application's
// root. Nothing is sent while the bridge is not on the bus. False when the
// event could not be sent.
bool SendObjectEvent(QAccessibleInterface* object, const QString& member, const QString& detail,
                     int detail1, int detail2, const QVariant& data);

// The data of a property's change that carries no value: clients then ask
// the object for the property, and a screen reader reads out nothing of it.
QVariant ChangeWithoutValue();

// Makes the events' D-Bus structures known to Qt's D-Bus module; once is enough.
void RegisterSignalTypes();
