#pragma once

#include <QDBusMessage>

#include "BridgeOffers.h"
#include "TextRuns.h"

class QDBusConnection;

// The answers the guard makes itself, where Qt's bridge would hang (the text
// at the end of a read-out), crash (GetAll) or never answer (GetBoundedRanges,
// whose list it cannot send). Each takes a call whose target, signature and
// arguments are checked.

// GetTextBeforeOffset, GetTextAtOffset or GetTextAfterOffset: the run, its start and its end.
QDBusMessage TextRunReply(const CallTarget& target, const QDBusMessage& call, TextSide side);

// GetBoundedRanges: the runs of characters whose boxes, as the object reports
// them for GetCharacterExtents, lie in the box asked for.
QDBusMessage BoundedRangesReply(const CallTarget& target, const QDBusMessage& call);

// GetAll: the properties Qt's bridge serves of the interface asked for, or of
// every interface the object offers when the name is empty, each with the
// bridge's own answer to a Get of it.
QDBusMessage AllPropertiesReply(const CallTarget& target, const QDBusMessage& call,
                                const QDBusConnection& connection);

// InsertText: the text, cut to the length asked for, inserted at the offset.
// Qt's bridge would pad the text with spaces to a length past its own, which
// for INT_MAX takes minutes and gigabytes; AT-SPI clients send the length in
// bytes of UTF-8 as often as in characters, and the length of a text in UTF-16
// units is never more than its length in bytes.
QDBusMessage InsertTextReply(const CallTarget& target, const QDBusMessage& call);

// Makes the answers' D-Bus structures known to Qt's D-Bus module; once is enough.
void RegisterAnswerTypes();
