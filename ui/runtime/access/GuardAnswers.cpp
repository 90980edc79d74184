#include "GuardAnswers.h"

#include <vector>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "AtSpiCalls.h"
#include "TextWithinBox.h"

namespace {

// An object as AT-SPI refers to one: the bus name serving it and its path, (so).
struct ObjectReference
{
    QString service;
    QDBusObjectPath path;
};

// One run of GetBoundedRanges' answer, (iisv); AT-SPI leaves the variant for
// later use, and other toolkits send 0 in it.
struct TextRange
{
    int start = 0;
    int end = 0;
    QString contents;
    QDBusVariant data;
};

} // namespace

Q_DECLARE_METATYPE(ObjectReference)
Q_DECLARE_METATYPE(TextRange)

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

QDBusArgument& operator<<(QDBusArgument& argument, const TextRange& range)
{
    argument.beginStructure();
    argument << range.start << range.end << range.contents << range.data;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TextRange& range)
{
    argument.beginStructure();
    argument >> range.start >> range.end >> range.contents >> range.data;
    argument.endStructure();
    return argument;
}

// Where window coordinates start for the object: its window's top left, as
// Qt's bridge reckons them for GetCharacterExtents.
QPoint WindowOrigin(QAccessibleInterface* object)
{
    QAccessibleInterface* window = object;
    // A tree has no cycles, but a bound costs nothing.
    for (int depth = 0; depth < 1000 && window->role() != QAccessible::Window; ++depth) {
        QAccessibleInterface* parent = window->parent();
        if (!parent || parent->role() == QAccessible::Application) {
            break;
        }
        window = parent;
    }
    return window->rect().topLeft();
}

QVariant ParentReference(QAccessibleInterface* object, const QDBusConnection& connection)
{
    QAccessibleInterface* parent = object->parent();
    const QString path = parent ? PathOf(parent) : kNullPath.toString();
    return QVariant::fromValue(ObjectReference{connection.baseService(), QDBusObjectPath(path)});
}

QVariant PropertyValue(const CallTarget& target, const AtSpiProperty& property,
                       const QDBusConnection& connection, int applicationId)
{
    QAccessibleInterface* object = target.object;
    const QStringView interface = property.interface.mid(kAtSpiPrefix.size());
    const QStringView name = property.name;
    if (interface == u"Accessible") {
        if (name == u"Name") {
            return object->text(QAccessible::Name);
        }
        if (name == u"Description") {
            return object->text(QAccessible::Description);
        }
        if (name == u"ChildCount") {
            return object->childCount();
        }
        return ParentReference(object, connection);
    }
    if (interface == u"Application") {
        if (name == u"ToolkitName") {
            return QStringLiteral("Qt");
        }
        if (name == u"Version") {
            return QString::fromLatin1(qVersion());
        }
        return applicationId;
    }
    if (interface == u"Action") {
        return ActionCount(object);
    }
    if (interface == u"Text") {
        QAccessibleTextInterface* text = object->textInterface();
        return name == u"CharacterCount" ? text->characterCount() : text->cursorPosition();
    }
    QAccessibleValueInterface* value = object->valueInterface();
    if (name == u"MinimumValue") {
        return value->minimumValue().toDouble();
    }
    if (name == u"MaximumValue") {
        return value->maximumValue().toDouble();
    }
    if (name == u"MinimumIncrement") {
        return value->minimumStepSize().toDouble();
    }
    return value->currentValue().toDouble();
}

} // namespace

QDBusMessage TextRunReply(const CallTarget& target, const QDBusMessage& call, TextSide side)
{
    QAccessibleTextInterface* text = target.object->textInterface();
    const QString all = text->text(0, text->characterCount());
    const QList<QVariant> args = call.arguments();
    const TextSpan run = TextRun(all, args.value(0).toInt(), args.value(1).toUInt(), side);
    return call.createReply(
        QList<QVariant>{all.mid(run.start, run.end - run.start), run.start, run.end});
}

QDBusMessage BoundedRangesReply(const CallTarget& target, const QDBusMessage& call)
{
    QAccessibleTextInterface* text = target.object->textInterface();
    const QList<QVariant> args = call.arguments();
    const qint64 x = args.value(0).toInt();
    const qint64 y = args.value(1).toInt();
    const qint64 width = args.value(2).toInt();
    const qint64 height = args.value(3).toInt();
    // Like Qt's bridge for extents: window coordinates for 1, the screen's for any other.
    const QPoint origin = args.value(4).toUInt() == 1 ? WindowOrigin(target.object) : QPoint();
    const TextBox box{origin.x() + x, origin.y() + y, origin.x() + x + width,
                      origin.y() + y + height};
    std::vector<QRect> characters;
    const int count = text->characterCount();
    characters.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        characters.push_back(text->characterRect(i));
    }
    QList<TextRange> ranges;
    for (const TextSpan& span :
         TextWithinBox(characters, box, args.value(5).toUInt(), args.value(6).toUInt())) {
        ranges.append(
            {span.start, span.end, text->text(span.start, span.end), QDBusVariant(QVariant(0))});
    }
    return call.createReply(QVariant::fromValue(ranges));
}

QDBusMessage AllPropertiesReply(const CallTarget& target, const QDBusMessage& call,
                                const QDBusConnection& connection, int applicationId)
{
    const QString wanted = call.arguments().value(0).toString();
    QVariantMap values;
    for (const AtSpiProperty& property : AllProperties()) {
        if (property.served && Offers(target, property.interface) &&
            (wanted.isEmpty() || property.interface == wanted)) {
            values.insert(property.name.toString(),
                          PropertyValue(target, property, connection, applicationId));
        }
    }
    return call.createReply(QVariant::fromValue(values));
}

void RegisterAnswerTypes()
{
    qDBusRegisterMetaType<ObjectReference>();
    qDBusRegisterMetaType<TextRange>();
    qDBusRegisterMetaType<QList<TextRange>>();
}
