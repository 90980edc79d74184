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
// every interface the object offers when the name is empty, with the values
// the bridge gives for a Get of each. `applicationId` is the id last set on the
// root.
QDBusMessage AllPropertiesReply(const CallTarget& target, const QDBusMessage& call,
                                const QDBusConnection& connection, int applicationId);

// Makes the answers' D-Bus structures known to Qt's D-Bus module; once is enough.
void RegisterAnswerTypes();
