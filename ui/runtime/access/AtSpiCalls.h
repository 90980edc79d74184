#pragma once

#include <span>

#include <QStringView>

// What becomes of a call of an AT-SPI method once its arguments are checked.
enum class Handling {
    Bridge,  // Qt's bridge answers it
    Guard,   // the guard answers it, since Qt's bridge would hang, crash or never answer
    Refused, // AT-SPI has it but Qt's bridge serves it not: refused as an unknown method
};

struct AtSpiMethod
{
    QStringView interface;
    QStringView member;
    QStringView signature; // of its arguments, as D-Bus spells it
    Handling handling;
};

struct AtSpiProperty
{
    QStringView interface;
    QStringView name;
    bool served;   // Qt's bridge answers a Get of it
    bool writable; // AT-SPI lets a client set it
};

inline constexpr QStringView kAtSpiPrefix = u"org.a11y.atspi.";

// Every method and property of the AT-SPI interfaces that an object of this
// program can offer, as AT-SPI documents them; a call of anything else is
// refused before it reaches Qt's bridge, which would read arguments a call
// does not have, or write to standard error.
const AtSpiMethod* FindMethod(QStringView interface, QStringView member);
const AtSpiProperty* FindProperty(QStringView interface, QStringView name);
std::span<const AtSpiProperty> AllProperties();
bool IsAtSpiInterface(QStringView interface);
