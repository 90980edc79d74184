#pragma once

// Where a span of `length` starts within [lo, hi] (both ends counted in): as
// near `start` as it fits, and at lo when it is longer than the room, so that
// a window's top-left edge, which holds its title bar, stays reachable.
int ClampSpan(int start, int length, int lo, int hi);
