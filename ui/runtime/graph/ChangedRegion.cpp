#include "ChangedRegion.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QImage>

namespace {

// Pixels compared at once while the ends of a changed row are looked for.
constexpr int kBlock = 64;
// At most this many rectangles make the region.
constexpr std::size_t kMostRects = 4;
// Rows run together while their bounding box holds at most this many times
// the pixels of their own spans.
constexpr qint64 kMostWaste = 2;
// Bands merged pairwise, before the cheapest merges are looked for one by one.
constexpr std::size_t kPairwiseAbove = 64;

struct Band
{
    int top, bottom, left, right; // pixels, inclusive
    qint64 covered;               // the pixels of its rows' own spans

    qint64 area() const
    {
        return static_cast<qint64>(bottom - top + 1) * static_cast<qint64>(right - left + 1);
    }
};

Band Joined(const Band& a, const Band& b)
{
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom), std::min(a.left, b.left),
            std::max(a.right, b.right), a.covered + b.covered};
}

bool SameBlock(const quint32* a, const quint32* b, int at)
{
    return std::memcmp(a + at, b + at, kBlock * sizeof(quint32)) == 0;
}

// The first pixel of a row that differs; the row differs somewhere.
int FirstDiffering(const quint32* a, const quint32* b, int width)
{
    int x = 0;
    while (x + kBlock <= width && SameBlock(a, b, x)) {
        x += kBlock;
    }
    while (a[x] == b[x]) {
        ++x;
    }
    return x;
}

// The last pixel of a row that differs, at first or after it.
int LastDiffering(const quint32* a, const quint32* b, int width, int first)
{
    int end = width;
    while (end - kBlock > first && SameBlock(a, b, end - kBlock)) {
        end -= kBlock;
    }
    while (end - 1 > first && a[end - 1] == b[end - 1]) {
        --end;
    }
    return end - 1;
}

// Bands of rows that differ, each row's span from its first to its last differing pixel.
std::vector<Band> ChangedBands(const QImage& before, const QImage& after)
{
    std::vector<Band> bands;
    const int width = after.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(quint32);
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(after.constScanLine(y));
        if (std::memcmp(a, b, rowBytes) == 0) {
            continue;
        }
        const int first = FirstDiffering(a, b, width);
        const int last = LastDiffering(a, b, width, first);
        const Band here{y, y, first, last, last - first + 1};
        if (!bands.empty() && bands.back().bottom == y - 1) {
            const Band joined = Joined(bands.back(), here);
            if (joined.area() <= kMostWaste * joined.covered) {
                bands.back() = joined;
                continue;
            }
        }
        bands.push_back(here);
    }
    return bands;
}

// What joining neighbours k and k + 1 adds to the area repainted.
qint64 JoinCost(const std::vector<Band>& bands, std::size_t k)
{
    return Joined(bands[k], bands[k + 1]).area() - bands[k].area() - bands[k + 1].area();
}

void JoinToFew(std::vector<Band>& bands)
{
    while (bands.size() > kPairwiseAbove) {
        std::vector<Band> halved;
        for (std::size_t k = 0; k < bands.size(); k += 2) {
            halved.push_back(k + 1 < bands.size() ? Joined(bands[k], bands[k + 1]) : bands[k]);
        }
        bands = std::move(halved);
    }
    while (bands.size() > kMostRects) {
        std::size_t cheapest = 0;
        for (std::size_t k = 1; k + 1 < bands.size(); ++k) {
            if (JoinCost(bands, k) < JoinCost(bands, cheapest)) {
                cheapest = k;
            }
        }
        bands[cheapest] = Joined(bands[cheapest], bands[cheapest + 1]);
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
    }
}

} // namespace

QRegion ChangedRegion(const QImage& before, const QImage& after, qreal ratio)
{
    if (before.size() != after.size() || before.format() != after.format() || after.depth() != 32) {
        return QRect(QPoint(0, 0), after.deviceIndependentSize().toSize());
    }
    std::vector<Band> bands = ChangedBands(before, after);
    JoinToFew(bands);
    QRegion changed;
    for (const Band& b : bands) {
        changed += QRectF(b.left / ratio, b.top / ratio, (b.right - b.left + 1) / ratio,
                          (b.bottom - b.top + 1) / ratio)
                       .toAlignedRect();
    }
    return changed;
}
