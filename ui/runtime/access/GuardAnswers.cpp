#include "GuardAnswers.h"

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusVariant>

#include "AtSpiCalls.h"
#include "TextWithinBox.h"

namespace {

constexpr QStringView kPropertiesInterface = u"org.freedesktop.DBus.Properties";
// Milliseconds: a call to the program itself never leaves it, so it needs none
// of the bus's time; the bound only keeps a surprise from stalling GetAll.
constexpr int kOwnCallTimeout = 500;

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

Q_DECLARE_METATYPE(TextRange)

namespace {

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

QDBusMessage AttributeRunReply(const CallTarget& target, const QDBusMessage& call)
{
    QAccessibleTextInterface* text = target.object->textInterface();
    const int offset = call.arguments().value(0).toInt();
    int start = 0;
    int end = 0;
    // Qt writes a run's attributes as "name:value;" pairs.
    const QString written = text->attributes(offset, &start, &end);
    QMap<QString, QString> attributes;
    for (const QString& pair : written.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = pair.indexOf(u':');
        if (colon > 0) {
            attributes.insert(pair.left(colon).trimmed(), pair.mid(colon + 1).trimmed());
        }
    }
    if (!(start <= offset && offset < end)) {
        start = 0;
        end = text->characterCount();
    }
    return call.createReply(QList<QVariant>{QVariant::fromValue(attributes), start, end});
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
                                const QDBusConnection& connection)
{
    const QString wanted = call.arguments().value(0).toString();
    QVariantMap values;
    for (const AtSpiProperty& property : AllProperties()) {
        if (!property.served || !Offers(target, property.interface) ||
            (!wanted.isEmpty() && property.interface != wanted)) {
            continue;
        }
        // A call to the program's own name is handled at once in this thread, by
        // the guard and the bridge as any Get is, so each value is the bridge's.
        QDBusMessage get =
            QDBusMessage::createMethodCall(connection.baseService(), call.path(),
                                           kPropertiesInterface.toString(), QStringLiteral("Get"));
        get << property.interface.toString() << property.name.toString();
        const QDBusMessage answer = connection.call(get, QDBus::Block, kOwnCallTimeout);
        if (answer.type() == QDBusMessage::ReplyMessage) {
            values.insert(property.name.toString(),
                          answer.arguments().value(0).value<QDBusVariant>().variant());
        }
    }
    return call.createReply(QVariant::fromValue(values));
}

QDBusMessage InsertTextReply(const CallTarget& target, const QDBusMessage& call)
{
    const QList<QVariant> args = call.arguments();
    const QString text = args.value(1).toString();
    const qsizetype length = std::min<qint64>(args.value(2).toLongLong(), text.size());
    target.object->editableTextInterface()->insertText(args.value(0).toInt(), text.left(length));
    return call.createReply(QVariant(true));
}

std::optional<QDBusMessage> ValueTextReply(const CallTarget& target, const QDBusMessage& call)
{
    if (target.root || !target.object->valueInterface()) {
        return std::nullopt;
    }
    const QString value = target.object->text(QAccessible::Value);
    if (value.isEmpty()) {
        return std::nullopt;
    }
    return call.createReply(
        QVariant::fromValue(QMap<QString, QString>{{QStringLiteral("valuetext"), value}}));
}

void RegisterAnswerTypes()
{
    qDBusRegisterMetaType<QMap<QString, QString>>();
    qDBusRegisterMetaType<TextRange>();
    qDBusRegisterMetaType<QList<TextRange>>();
}
