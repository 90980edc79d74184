#pragma once

#include <optional>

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

// GetAttributes or GetAttributeRun of a text: the attributes at the offset and the
// run they hold over, never one that holds no character. Qt's line edits give
// every offset a run of its own of no length, "0-0", "1-1", from which Orca
// builds a line that leaves the last character out; a text whose attributes do
// not change is one run, the whole text.
QDBusMessage AttributeRunReply(const CallTarget& target, const QDBusMessage& call);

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

// GetAttributes of an object with a value: the value in words as "valuetext",
// which a screen reader shows in braille for the value where it would show the
// number (the chart's cursor as "point 853 of 1000", not its index 852); Qt's
// bridge has no attributes of its own to give. None for any other object.
std::optional<QDBusMessage> ValueTextReply(const CallTarget& target, const QDBusMessage& call);

// Makes the answers' D-Bus structures known to Qt's D-Bus module; once is enough.
void RegisterAnswerTypes();
