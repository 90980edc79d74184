#include "LogAxisTicks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "EngineeringText.h"

namespace {

// Groups of decades that are multiples of three keep grouped labels on SI
// prefixes (1 Ω, 1 kΩ, 1 MΩ).
constexpr std::array kDecadeGroups = {1, 3, 6, 15, 30, 60, 150, 300, 600};
constexpr double kEndTolerancePx = 0.5; // an end this close to a decade is that decade
constexpr double kMinLineSpacingPx = 3.0;

struct Placed
{
    double px;
    AxisLabel label;
};

QString Compose(const EngineeringSplit& split, const QString& unit)
{
    const QString scale = FormatPowerIndex(split.index, unit);
    if (scale.isEmpty()) {
        return split.mantissa;
    }
    // A power of ten belongs to the mantissa ("1×10⁻³⁰ F"); a prefix to the unit.
    return scale.startsWith(u'×') ? split.mantissa + scale : split.mantissa + u' ' + scale;
}

bool IsGroupStart(int decade, int group)
{
    return ((decade % group) + group) % group == 0;
}

class Placer
{
  public:
    Placer(const LogSpan& span, const LogAxisLayout& layout)
        : span_(span), layout_(layout), pxPerDecade_(layout.length / span.decades())
    {
    }

    double px(double decades) const { return (decades - span_.lo) * pxPerDecade_; }
    double pxPerDecade() const { return pxPerDecade_; }

    Placed place(double at, QString text) const { return {px(at), AxisLabel{at, std::move(text)}}; }

    bool overlap(const Placed& a, const Placed& b) const
    {
        const double room = (layout_.extent(a.label.text) + layout_.extent(b.label.text)) / 2;
        return std::abs(a.px - b.px) < room;
    }

    // Labels in position order, each clear of its neighbours.
    bool fits(const std::vector<Placed>& labels) const
    {
        for (std::size_t i = 1; i < labels.size(); ++i) {
            if (overlap(labels[i - 1], labels[i])) {
                return false;
            }
        }
        return true;
    }

  private:
    LogSpan span_;
    const LogAxisLayout& layout_;
    double pxPerDecade_;
};

} // namespace

QString DecadeLabel(int decade, int multiple, const QString& unit)
{
    // A floor, not a truncation: 10^-1 is 100 of the power -1, not 0.1 of 0.
    const int index = static_cast<int>(std::floor(decade / 3.0));
    const int rest = decade - 3 * index;
    const int mantissa = multiple * (rest == 0 ? 1 : rest == 1 ? 10 : 100);
    // Whole numbers of at most three digits, which no locale writes differently.
    return Compose(SplitEngineering(mantissa, index, QLocale::c(), 3), unit);
}

QString ValueLabel(double decades, const QString& unit, const QLocale& locale, int digits)
{
    // Split at the decades first, as 10^decades may lie beyond every double.
    const double index = std::floor(decades / 3.0);
    const double mantissa = std::pow(10.0, decades - 3.0 * index);
    return Compose(SplitEngineering(mantissa, index, locale, digits), unit);
}

QString QuantityLabel(double value, const QString& unit, const QLocale& locale, int digits)
{
    return Compose(SplitEngineering(value, locale, digits), unit);
}

LogAxisTicks ComputeLogAxisTicks(const LogSpan& span, const LogAxisLayout& layout)
{
    LogAxisTicks ticks;
    if (!(std::abs(span.lo) < kMaxDecade && std::abs(span.hi) < kMaxDecade && span.lo < span.hi &&
          layout.length > 0 && layout.extent)) {
        return ticks;
    }
    const Placer placer(span, layout);
    const int first = static_cast<int>(std::ceil(span.lo));
    const int last = static_cast<int>(std::floor(span.hi));

    std::vector<Placed> ends;
    if (layout.labelEnds) {
        auto endText = [&](double end, int digits) {
            const double decade = std::round(end);
            const bool atDecade = std::abs(end - decade) * placer.pxPerDecade() < kEndTolerancePx;
            return atDecade ? DecadeLabel(static_cast<int>(decade), 1, layout.unit)
                            : ValueLabel(end, layout.unit, layout.locale, digits);
        };
        // Ends close together need more digits to read differently.
        int digits = 3;
        while (digits < 17 && endText(span.lo, digits) == endText(span.hi, digits)) {
            ++digits;
        }
        ends.push_back(placer.place(span.lo, endText(span.lo, digits)));
        ends.push_back(placer.place(span.hi, endText(span.hi, digits)));
    }
    // An interior label yields to an end label it would touch.
    auto clearOfEnds = [&](const Placed& p) {
        return std::none_of(ends.begin(), ends.end(), [&](const Placed& e) {
            return std::abs(e.px - p.px) < kEndTolerancePx || placer.overlap(e, p);
        });
    };
    auto interior = [&](int group, bool twosAndFives) {
        std::vector<Placed> labels;
        for (int d = first; d <= last; ++d) {
            if (IsGroupStart(d, group)) {
                labels.push_back(placer.place(d, DecadeLabel(d, 1, layout.unit)));
            }
        }
        if (twosAndFives) {
            for (int d = first - 1; d <= last; ++d) {
                for (int m : {2, 5}) {
                    const double at = d + std::log10(static_cast<double>(m));
                    if (span.contains(at)) {
                        labels.push_back(placer.place(at, DecadeLabel(d, m, layout.unit)));
                    }
                }
            }
        }
        std::erase_if(labels, [&](const Placed& p) { return !clearOfEnds(p); });
        std::sort(labels.begin(), labels.end(),
                  [](const Placed& a, const Placed& b) { return a.px < b.px; });
        return labels;
    };

    int group = kDecadeGroups.back();
    std::vector<Placed> chosen;
    for (int g : kDecadeGroups) {
        chosen = interior(g, false);
        if (placer.fits(chosen)) {
            group = g;
            break;
        }
    }
    if (group == 1) {
        if (auto finer = interior(1, true); placer.fits(finer)) {
            chosen = std::move(finer);
        }
    }
    // An axis between two labelled steps would read as no scale at all.
    if (!layout.labelEnds && chosen.size() < 2) {
        LogAxisLayout withEnds = layout;
        withEnds.labelEnds = true;
        return ComputeLogAxisTicks(span, withEnds);
    }
    ticks.decadesPerLabel = group;

    chosen.insert(chosen.end(), ends.begin(), ends.end());
    std::sort(chosen.begin(), chosen.end(),
              [](const Placed& a, const Placed& b) { return a.px < b.px; });
    for (Placed& p : chosen) {
        ticks.labels.push_back(std::move(p.label));
    }

    for (int d = first; d <= last; ++d) {
        if (IsGroupStart(d, group)) {
            ticks.majorLines.push_back(d);
        } else if (placer.pxPerDecade() >= kMinLineSpacingPx) {
            ticks.minorLines.push_back(d);
        }
    }
    const double narrowestStep = kNarrowestStep * placer.pxPerDecade();
    if (group == 1 && narrowestStep >= kMinLineSpacingPx) {
        for (int d = first - 1; d <= last; ++d) {
            for (int m = 2; m <= 9; ++m) {
                const double at = d + std::log10(static_cast<double>(m));
                if (span.contains(at)) {
                    ticks.minorLines.push_back(at);
                }
            }
        }
        std::sort(ticks.minorLines.begin(), ticks.minorLines.end());
    }
    return ticks;
}
