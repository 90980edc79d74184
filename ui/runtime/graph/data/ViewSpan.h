#pragma once

#include <optional>

#include "LogAxisRange.h"

// Zooming and panning an axis, in decades: the view always lies inside the
// whole span and is never narrower than a given width.

// The view scaled by factor (below 1 zooms in) about the decade `at`, which
// keeps its place on the axis as far as the limits allow.
LogSpan ZoomAbout(const LogSpan& view, double at, double factor, const LogSpan& whole,
                  double narrowest);

// The view moved by delta decades, stopped at the ends of the whole span.
LogSpan PanBy(const LogSpan& view, double delta, const LogSpan& whole);
