#include "AccessibilityGuard.h"

#include <optional>

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>

#include "AtSpiCalls.h"
#include "BridgeOffers.h"
#include "CallChecks.h"
#include "GuardAnswers.h"

namespace {

// The connection Qt's bridge opens to the accessibility bus.
const QString kConnection = QStringLiteral("a11y");
constexpr QStringView kProperties = u"org.freedesktop.DBus.Properties";

// What becomes of a call: handed to Qt's bridge, handed to it and then
// answered here (the bridge sets an application's id but never replies), or
// answered here alone.
struct Verdict
{
    enum class Kind { ToBridge, ToBridgeThenReply, Answered } kind = Kind::ToBridge;
    QDBusMessage reply;
};

Verdict Answer(QDBusMessage reply)
{
    return {Verdict::Kind::Answered, std::move(reply)};
}

Verdict Refuse(const QDBusMessage& call, QDBusError::ErrorType type, const QString& why)
{
    return Answer(call.createErrorReply(type, why));
}

// Stands in front of Qt's own object on the bus and hands it every call that
// passes the checks.
class GuardedObject : public QDBusVirtualObject
{
  public:
    GuardedObject(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

    // Asked when the bus introspects a path above the objects; the bridge would
    // write to standard error for one that names no object.
    QString introspect(const QString& path) const override
    {
        return bridge_ && TargetAt(path).object ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!bridge_) {
            return false;
        }
        const Verdict verdict = judge(message, connection);
        switch (verdict.kind) {
        case Verdict::Kind::Answered:
            connection.send(verdict.reply);
            return true;
        case Verdict::Kind::ToBridgeThenReply:
            bridge_->handleMessage(message, connection);
            connection.send(message.createReply());
            return true;
        case Verdict::Kind::ToBridge:
            break;
        }
        return bridge_->handleMessage(message, connection);
    }

  private:
    Verdict judge(const QDBusMessage& message, const QDBusConnection& connection) const
    {
        const QString interface = message.interface();
        if (interface == u"org.freedesktop.DBus.Peer") {
            return {};
        }
        // The bridge would say on standard error that a path names no object,
        // even when asked only for its introspection.
        const CallTarget target = TargetAt(message.path());
        if (!target.object) {
            return Refuse(message, QDBusError::UnknownObject,
                          QStringLiteral("no accessible object at %1").arg(message.path()));
        }
        if (interface == u"org.freedesktop.DBus.Introspectable") {
            return {};
        }
        if (interface == kProperties) {
            return judgeProperty(target, message, connection);
        }
        const QString member = message.member();
        const AtSpiMethod* method = FindMethod(interface, member);
        if (!method) {
            return IsAtSpiInterface(interface)
                       ? Refuse(message, QDBusError::UnknownMethod,
                                QStringLiteral("%1 has no method %2").arg(interface, member))
                       : Refuse(message, QDBusError::UnknownInterface,
                                QStringLiteral("no interface %1 here").arg(interface));
        }
        if (!Offers(target, interface)) {
            return Refuse(message, QDBusError::UnknownInterface,
                          QStringLiteral("the object offers no %1").arg(interface));
        }
        if (message.signature() != method->signature) {
            return Refuse(message, QDBusError::InvalidArgs,
                          QStringLiteral("%1 takes (%2), not (%3)")
                              .arg(member, method->signature, message.signature()));
        }
        if (method->handling == Handling::Refused) {
            return Refuse(message, QDBusError::UnknownMethod,
                          QStringLiteral("%1 is not served here").arg(member));
        }
        if (const std::optional<QString> refused = RefusalOfCall(target, message)) {
            return Refuse(message, QDBusError::InvalidArgs, *refused);
        }
        if (member == u"GetAttributes" && interface == u"org.a11y.atspi.Accessible") {
            if (std::optional<QDBusMessage> reply = ValueTextReply(target, message)) {
                return Answer(*reply);
            }
        }
        if (method->handling == Handling::Bridge) {
            return {};
        }
        if (member == u"GetBoundedRanges") {
            return Answer(BoundedRangesReply(target, message));
        }
        // The Accessible interface's GetAttributes went to the bridge above; these are the Text's.
        if (member == u"GetAttributes" || member == u"GetAttributeRun") {
            return Answer(AttributeRunReply(target, message));
        }
        if (member == u"InsertText") {
            return Answer(InsertTextReply(target, message));
        }
        const TextSide side = member == u"GetTextBeforeOffset" ? TextSide::Before
                              : member == u"GetTextAtOffset"   ? TextSide::At
                                                               : TextSide::After;
        return Answer(TextRunReply(target, message, side));
    }

    Verdict judgeProperty(const CallTarget& target, const QDBusMessage& message,
                          const QDBusConnection& connection) const
    {
        const QString member = message.member();
        const QString signature = message.signature();
        const QList<QVariant> args = message.arguments();
        const QString interface = args.value(0).toString();
        const QString name = args.value(1).toString();
        const bool get = member == u"Get" && signature == u"ss";
        const bool set = member == u"Set" && signature == u"ssv";
        const bool getAll = member == u"GetAll" && signature == u"s";
        if (!get && !set && !getAll) {
            return member == u"Get" || member == u"Set" || member == u"GetAll"
                       ? Refuse(message, QDBusError::InvalidArgs,
                                QStringLiteral("%1 takes other arguments than (%2)")
                                    .arg(member, signature))
                       : Refuse(message, QDBusError::UnknownMethod,
                                QStringLiteral("%1 has no method %2").arg(kProperties, member));
        }
        const bool offered = Offers(target, interface);
        if (getAll) {
            if (!interface.isEmpty() && !offered) {
                return Refuse(message, QDBusError::UnknownInterface,
                              QStringLiteral("the object offers no %1").arg(interface));
            }
            return Answer(AllPropertiesReply(target, message, connection));
        }
        const AtSpiProperty* property = FindProperty(interface, name);
        if (get) {
            if (!offered) {
                return Refuse(message, QDBusError::UnknownInterface,
                              QStringLiteral("the object offers no %1").arg(interface));
            }
            if (!property || !property->served) {
                return Refuse(message, QDBusError::UnknownProperty,
                              QStringLiteral("%1 has no property %2 here").arg(interface, name));
            }
            return {};
        }
        const QVariant value = args.value(2).value<QDBusVariant>().variant();
        const bool settable = offered && property && property->writable;
        if (!settable || RefusalOfSet(target, interface, name, value)) {
            // Answered as a set that changed nothing: libatspi's clients abort on an
            // error reply to a property set.
            return Answer(message.createReply());
        }
        if (property->interface == u"org.a11y.atspi.Application") {
            return {Verdict::Kind::ToBridgeThenReply, {}};
        }
        return {};
    }

    QPointer<QDBusVirtualObject> bridge_;
};

void PutGuardInFront()
{
    QDBusConnection connection(kConnection);
    if (!connection.isConnected()) {
        return;
    }
    auto* bridge = qobject_cast<QDBusVirtualObject*>(
        connection.objectRegisteredAt(kAccessiblePath.toString()));
    if (!bridge || dynamic_cast<GuardedObject*>(bridge)) {
        return;
    }
    connection.unregisterObject(kAccessiblePath.toString());
    connection.registerVirtualObject(kAccessiblePath.toString(), new GuardedObject(bridge),
                                     QDBusConnection::SubPath);
}

// Qt's bridge turns accessibility on and only then serves its object, in the same
// step; the guard goes in front once that step is over, before the next call.
class ActivationWatch : public QAccessible::ActivationObserver
{
  public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active) {
            QTimer::singleShot(0, QCoreApplication::instance(), PutGuardInFront);
        }
    }
};

} // namespace

void GuardAccessibilityCalls()
{
    static ActivationWatch watch;
    static const bool installed =
        (RegisterAnswerTypes(), QAccessible::installActivationObserver(&watch), true);
    (void)installed;
    if (QAccessible::isActive()) {
        QTimer::singleShot(0, QCoreApplication::instance(), PutGuardInFront);
    }
}
