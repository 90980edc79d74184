#include "ClampSpan.h"

#include <algorithm>

int ClampSpan(int start, int length, int lo, int hi)
{
    return std::max(lo, std::min(start, hi - length + 1));
}
