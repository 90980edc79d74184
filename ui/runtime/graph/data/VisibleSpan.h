#pragma once

#include <optional>

#include "LogAxisRange.h"
#include "TraceStore.h"

// The y view that fits what the traces show inside an x view, in decades: the
// drawable points whose x lies in the view, with a twentieth of their span
// (at least half of `narrowest`) above and below, kept inside the whole y
// span. Nothing when no drawable point lies in the view.
std::optional<LogSpan> VisibleYSpan(const TraceStore& traces, const LogSpan& viewX,
                                    const LogSpan& wholeY, double narrowest);
