#pragma once

#include <optional>

#include <QDBusMessage>
#include <QString>

#include "BridgeOffers.h"

// Why a call whose interface, member and signature are known must not reach
// its object, or nothing when it may: offsets and lengths must lie within the
// object's text, an input's text must stay within its limit, action and
// selection indices must name one, a value must be finite and within the
// object's range, and a box must have no negative side. Qt's bridge would
// otherwise loop for ever over a range ending at INT_MAX, pad a text with
// billions of spaces to insert past its end, or turn NaN into the first point.
std::optional<QString> RefusalOfCall(const CallTarget& target, const QDBusMessage& call);

// The same for setting a property that AT-SPI lets a client set.
std::optional<QString> RefusalOfSet(const CallTarget& target, QStringView interface,
                                    QStringView property, const QVariant& value);
