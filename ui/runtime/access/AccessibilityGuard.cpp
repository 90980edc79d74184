#include "AccessibilityGuard.h"

#include <cmath>
#include <limits>
#include <optional>

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>

#include "NumberInput.h"

namespace {

// Where Qt's bridge serves every accessible object, and the connection it opens.
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kConnection = QStringLiteral("a11y");

QAccessibleInterface* Target(const QString& path)
{
    const QString id = path.section(u'/', -1);
    bool ok = false;
    const uint number = id.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(number) : nullptr;
}

std::optional<qint64> IntArg(const QList<QVariant>& args, qsizetype i)
{
    if (i >= args.size()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 v = args[i].toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

class Checker
{
  public:
    Checker(QAccessibleInterface* target, QList<QVariant> args)
        : target_(target), args_(std::move(args))
    {
    }

    // Why the call is refused, or nothing when it may go ahead.
    std::optional<QString> text(const QString& member) const
    {
        QAccessibleTextInterface* text = target_->textInterface();
        if (!text) {
            return std::nullopt;
        }
        const qint64 count = text->characterCount();
        static const QStringList oneOffset = {
            QStringLiteral("GetTextBeforeOffset"), QStringLiteral("GetTextAtOffset"),
            QStringLiteral("GetTextAfterOffset"),  QStringLiteral("GetCharacterAtOffset"),
            QStringLiteral("GetAttributeValue"),   QStringLiteral("GetAttributes"),
            QStringLiteral("GetAttributeRun"),     QStringLiteral("GetCharacterExtents"),
            QStringLiteral("GetStringAtOffset"),   QStringLiteral("SetCaretOffset")};
        static const QStringList range = {
            QStringLiteral("GetText"), QStringLiteral("GetRangeExtents"),
            QStringLiteral("AddSelection"), QStringLiteral("ScrollSubstringTo"),
            QStringLiteral("ScrollSubstringToPoint")};
        if (oneOffset.contains(member)) {
            return offset(0, count);
        }
        if (range.contains(member)) {
            return span(0, count, true);
        }
        if (member == u"SetSelection") {
            if (auto refused = selectionIndex(0, text->selectionCount() + 1)) {
                return refused;
            }
            return span(1, count, false);
        }
        if (member == u"GetSelection" || member == u"RemoveSelection") {
            return selectionIndex(0, text->selectionCount());
        }
        return std::nullopt;
    }

    std::optional<QString> editableText(const QString& member) const
    {
        QAccessibleTextInterface* text = target_->textInterface();
        if (!text) {
            return std::nullopt;
        }
        const qint64 count = text->characterCount();
        if (member == u"SetTextContents") {
            return length(args_.value(0).toString().size());
        }
        if (member == u"InsertText") {
            if (auto refused = offset(0, count)) {
                return refused;
            }
            const std::optional<qint64> taken = IntArg(args_, 2);
            if (!taken || *taken < 0) {
                return QStringLiteral("the length must be 0 or more");
            }
            return length(count + std::min<qint64>(*taken, args_.value(1).toString().size()));
        }
        if (member == u"CopyText" || member == u"CutText" || member == u"DeleteText") {
            return span(0, count, false);
        }
        if (member == u"PasteText") {
            return offset(0, count);
        }
        return std::nullopt;
    }

    std::optional<QString> action(const QString& member) const
    {
        static const QStringList indexed = {QStringLiteral("DoAction"), QStringLiteral("GetName"),
                                            QStringLiteral("GetLocalizedName"),
                                            QStringLiteral("GetDescription"),
                                            QStringLiteral("GetKeyBinding")};
        if (!indexed.contains(member)) {
            return std::nullopt;
        }
        QAccessibleActionInterface* actions = target_->actionInterface();
        const qint64 count = actions ? actions->actionNames().size() : 0;
        const std::optional<qint64> i = IntArg(args_, 0);
        if (!i || *i < 0 || *i >= count) {
            return QStringLiteral("no action %1: the object has %2")
                .arg(args_.value(0).toString())
                .arg(count);
        }
        return std::nullopt;
    }

    std::optional<QString> value(const QVariant& given) const
    {
        QAccessibleValueInterface* v = target_->valueInterface();
        if (!v) {
            return std::nullopt;
        }
        bool ok = false;
        const double d = given.toDouble(&ok);
        const double low = v->minimumValue().toDouble();
        const double high = v->maximumValue().toDouble();
        if (!ok || !std::isfinite(d) || d < low || d > high) {
            return QStringLiteral("the value must be a finite number from %1 to %2")
                .arg(low)
                .arg(high);
        }
        return std::nullopt;
    }

  private:
    std::optional<QString> offset(qsizetype i, qint64 count) const
    {
        const std::optional<qint64> at = IntArg(args_, i);
        if (!at || *at < 0 || *at > count) {
            return QStringLiteral("offset %1 lies outside the text, which has %2 characters")
                .arg(args_.value(i).toString())
                .arg(count);
        }
        return std::nullopt;
    }

    // A start and an end within the text; AT-SPI lets -1 stand for the end where asked.
    std::optional<QString> span(qsizetype i, qint64 count, bool endMayBeMinusOne) const
    {
        const std::optional<qint64> start = IntArg(args_, i);
        const std::optional<qint64> end = IntArg(args_, i + 1);
        const bool toEnd = endMayBeMinusOne && end && *end == -1;
        if (!start || !end || *start < 0 || *start > count ||
            (!toEnd && (*end < *start || *end > count))) {
            return QStringLiteral("range %1 to %2 lies outside the text, which has %3 characters")
                .arg(args_.value(i).toString(), args_.value(i + 1).toString())
                .arg(count);
        }
        return std::nullopt;
    }

    std::optional<QString> selectionIndex(qsizetype i, qint64 count) const
    {
        const std::optional<qint64> at = IntArg(args_, i);
        if (!at || *at < 0 || *at >= std::max<qint64>(count, 1)) {
            return QStringLiteral("no selection %1").arg(args_.value(i).toString());
        }
        return std::nullopt;
    }

    std::optional<QString> length(qint64 characters) const
    {
        if (characters > kInputTextLimit) {
            return QStringLiteral("the text would have %1 characters, more than the %2 an "
                                  "input holds")
                .arg(characters)
                .arg(kInputTextLimit);
        }
        return std::nullopt;
    }

    QAccessibleInterface* target_;
    QList<QVariant> args_;
};

std::optional<QString> Refusal(const QDBusMessage& message)
{
    QAccessibleInterface* target = Target(message.path());
    if (!target || !target->isValid()) {
        return std::nullopt;
    }
    const Checker check(target, message.arguments());
    const QString interface = message.interface();
    const QString member = message.member();
    if (interface == u"org.a11y.atspi.Text") {
        return check.text(member);
    }
    if (interface == u"org.a11y.atspi.EditableText") {
        return check.editableText(member);
    }
    if (interface == u"org.a11y.atspi.Action") {
        return check.action(member);
    }
    if (interface == u"org.a11y.atspi.Value" && member == u"SetCurrentValue") {
        return check.value(message.arguments().value(0));
    }
    const QList<QVariant> args = message.arguments();
    if (interface == u"org.freedesktop.DBus.Properties" && member == u"Set" && args.size() == 3 &&
        args[0].toString() == u"org.a11y.atspi.Value" && args[1].toString() == u"CurrentValue") {
        return check.value(args[2].value<QDBusVariant>().variant());
    }
    return std::nullopt;
}

// Stands in front of Qt's own object on the bus and hands it every call that
// passes the checks.
class GuardedObject : public QDBusVirtualObject
{
  public:
    GuardedObject(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

    QString introspect(const QString& path) const override
    {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (const std::optional<QString> refused = Refusal(message)) {
            // A refused property is answered as a set one that changed nothing:
            // libatspi's clients abort on an error reply to a property set.
            const bool property = message.interface() == u"org.freedesktop.DBus.Properties";
            connection.send(property ? message.createReply()
                                     : message.createErrorReply(QDBusError::InvalidArgs, *refused));
            return true;
        }
        return bridge_ && bridge_->handleMessage(message, connection);
    }

  private:
    QPointer<QDBusVirtualObject> bridge_;
};

void PutGuardInFront()
{
    QDBusConnection connection(kConnection);
    if (!connection.isConnected()) {
        return;
    }
    auto* bridge = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(kObjectPath));
    if (!bridge || dynamic_cast<GuardedObject*>(bridge)) {
        return;
    }
    connection.unregisterObject(kObjectPath);
    connection.registerVirtualObject(kObjectPath, new GuardedObject(bridge),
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
    static const bool installed = (QAccessible::installActivationObserver(&watch), true);
    (void)installed;
    if (QAccessible::isActive()) {
        QTimer::singleShot(0, QCoreApplication::instance(), PutGuardInFront);
    }
}
