#include "AtSpiSignals.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "BridgeOffers.h"

namespace {

// The connection Qt's bridge opens to the accessibility bus.
const QString kConnection = QStringLiteral("a11y");
const QString kObjectEvents = QStringLiteral("org.a11y.atspi.Event.Object");

// An accessible object as AT-SPI names one: the bus name of its application and its path.
struct ObjectReference
{
    QString service;
    QDBusObjectPath path;
};

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

bool SendObjectEvent(QAccessibleInterface* object, const QString& member, const QString& detail,
                     int detail1, int detail2, const QVariant& data)
{
    QDBusConnection connection(kConnection);
    if (!object || !connection.isConnected()) {
        return false;
    }
    QDBusMessage signal = QDBusMessage::createSignal(PathOf(object), kObjectEvents, member);
    const ObjectReference root{
        connection.baseService(),
        QDBusObjectPath(kAccessiblePath.toString() + QStringLiteral("/root"))};
    signal << detail << detail1 << detail2 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(root);
    return connection.send(signal);
}

QVariant ChangeWithoutValue()
{
    return QVariant(0);
}

void RegisterSignalTypes()
{
    qDBusRegisterMetaType<ObjectReference>();
}
