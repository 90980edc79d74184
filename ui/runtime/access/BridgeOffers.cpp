#include "BridgeOffers.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>

#include "AtSpiCalls.h"

namespace {

QString Path(QStringView last)
{
    return kAccessiblePath.toString() + u'/' + last.toString();
}

} // namespace

CallTarget TargetAt(QStringView path)
{
    if (!path.startsWith(kAccessiblePath) || path.size() <= kAccessiblePath.size() + 1 ||
        path[kAccessiblePath.size()] != u'/') {
        return {};
    }
    const QStringView last = path.mid(kAccessiblePath.size() + 1);
    if (last == u"root") {
        return {QAccessible::queryAccessibleInterface(QCoreApplication::instance()), true};
    }
    // Only the digits of an id, with as many zeros before them as the bridge takes:
    // toUInt would also take a sign or spaces, and refuses a number past 32 bits.
    if (!std::all_of(last.begin(), last.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return {};
    }
    bool ok = false;
    const uint id = last.toUInt(&ok);
    QAccessibleInterface* object = ok && id != 0 ? QAccessible::accessibleInterface(id) : nullptr;
    return {object && object->isValid() ? object : nullptr, false};
}

bool Offers(const CallTarget& target, QStringView interface)
{
    QAccessibleInterface* object = target.object;
    if (!object || !interface.startsWith(kAtSpiPrefix)) {
        return false;
    }
    const QStringView name = interface.mid(kAtSpiPrefix.size());
    if (name == u"Accessible") {
        return true;
    }
    if (name == u"Application") {
        return target.root;
    }
    if (target.root) {
        return false;
    }
    if (name == u"Action") {
        return true;
    }
    if (name == u"Component") {
        // As the bridge lists it: for what has a box on the screen, every widget,
        // and the items of lists, tables and trees; not for an object that exists
        // for assistive technology alone and has no box (a window's notification).
        const QAccessible::Role role = object->role();
        return !object->rect().isEmpty() ||
               (object->object() && object->object()->isWidgetType()) ||
               role == QAccessible::ListItem || role == QAccessible::Cell ||
               role == QAccessible::TreeItem || role == QAccessible::Row;
    }
    if (name == u"Text") {
        return object->textInterface() != nullptr;
    }
    if (name == u"EditableText") {
        return object->editableTextInterface() != nullptr;
    }
    if (name == u"Value") {
        return object->valueInterface() != nullptr;
    }
    return false;
}

int ActionCount(QAccessibleInterface* object)
{
    QAccessibleActionInterface* actions = object->actionInterface();
    const QStringList names = actions ? actions->actionNames() : QStringList();
    qsizetype count = names.size();
    if (object->valueInterface()) {
        count += !names.contains(QAccessibleActionInterface::increaseAction());
        count += !names.contains(QAccessibleActionInterface::decreaseAction());
    }
    return static_cast<int>(count);
}

QString PathOf(QAccessibleInterface* object)
{
    if (object->role() == QAccessible::Application) {
        return Path(u"root");
    }
    return Path(QString::number(QAccessible::uniqueId(object)));
}
