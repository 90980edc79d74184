#pragma once

#include <QString>
#include <QStringView>

class QAccessibleInterface;

// Where Qt's bridge serves its objects: the application's root at
// kAccessiblePath/root, every other object at kAccessiblePath/<its id>.
inline constexpr QStringView kAccessiblePath = u"/org/a11y/atspi/accessible";
inline constexpr QStringView kNullPath = u"/org/a11y/atspi/null";

// The object a call's path names: the application's root, or one object.
struct CallTarget
{
    QAccessibleInterface* object = nullptr;
    bool root = false;
};

// The object at `path`, or none (object null) for a path that names none.
CallTarget TargetAt(QStringView path);

// Whether Qt's bridge offers the AT-SPI interface (its full name) on the
// object, as its introspection lists them.
bool Offers(const CallTarget& target, QStringView interface);

// How many actions Qt's bridge lists for the object: its own, and for an
// object with a value the increase and decrease the bridge adds.
int ActionCount(QAccessibleInterface* object);

// The path at which Qt's bridge serves the object.
QString PathOf(QAccessibleInterface* object);
