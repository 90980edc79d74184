#include "TextWithinBox.h"

namespace {

// Whether a character from `low` to `high` (not included) is in the box's span
// on one axis.
bool Within(qint64 low, qint64 high, qint64 boxLow, qint64 boxHigh, quint32 clip)
{
    if (high <= boxLow || low >= boxHigh) {
        return false;
    }
    const bool cutLow = low < boxLow;
    const bool cutHigh = high > boxHigh;
    return !((clip & 1u) && cutLow) && !((clip & 2u) && cutHigh);
}

} // namespace

std::vector<TextSpan> TextWithinBox(const std::vector<QRect>& characters, const TextBox& box,
                                    quint32 clipX, quint32 clipY)
{
    std::vector<TextSpan> spans;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const QRect& c = characters[i];
        const qint64 left = c.x();
        const qint64 top = c.y();
        const bool in = !c.isEmpty() &&
                        Within(left, left + c.width(), box.left, box.right, clipX) &&
                        Within(top, top + c.height(), box.top, box.bottom, clipY);
        if (!in) {
            continue;
        }
        const int offset = static_cast<int>(i);
        if (!spans.empty() && spans.back().end == offset) {
            spans.back().end = offset + 1;
        } else {
            spans.push_back({offset, offset + 1});
        }
    }
    return spans;
}
