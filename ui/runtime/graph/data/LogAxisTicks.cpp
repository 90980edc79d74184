#include "LogAxisTicks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "EngineeringText.h"

namespace {

// Groups of decades that are multiples of three keep grouped labels on SI
// prefixes (1 Ω, 1 kΩ, 1 MΩ).
constexpr std::array kDecadeGroups = {1, 3, 6, 15, 30, 60, 150, 300, 600};
constexpr double kEndTolerancePx = 0.5; // an end this close to a decade is that decade
constexpr double kMinLineSpacingPx = 3.0;
// The most significant digits a label is written with: all a double holds.
constexpr int kMostDigits = 17;
// A view wider than this factor has decades and their steps to label it.
constexpr double kWidestForRoundValues = 100;
// A power of ten's logarithm a rounding short of its whole number is that number.
constexpr double kLogSlack = 1e-9;

struct Placed
{
    double px;
    AxisLabel label;
    bool round = false; // a round value between the decades' steps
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

namespace {

// Round values between the labels already placed, for a view too narrow for
// the decades and their 2 and 5 steps to label it three times: the multiples
// of the finest step (1, 2 or 5 times a power of ten) whose labels do not
// crowd each other, where they are clear of the labels placed; and while
// fewer than three labels stand, those of finer steps that find room. Each
// reads with the digits its step needs, so that neighbours read differently.
void AddRoundValues(const LogSpan& span, const LogAxisLayout& layout, const Placer& placer,
                    std::vector<Placed>& labels)
{
    // In mantissas of the decade the view starts in, so that no power of ten
    // overflows; a wider view has decades enough.
    const double decade = std::floor(span.lo);
    const double a = std::pow(10.0, span.lo - decade);
    const double b = std::pow(10.0, span.hi - decade);
    if (!(b / a < kWidestForRoundValues)) {
        return;
    }
    const int index = static_cast<int>(std::floor(decade / 3.0));
    const double scale = std::pow(10.0, decade - 3.0 * index);
    auto text = [&](double value, double step) {
        const int digits = static_cast<int>(std::floor(std::log10(value)) -
                                            std::floor(std::log10(step) + kLogSlack)) +
                           1;
        return Compose(SplitEngineering(value * scale, index, layout.locale,
                                        std::clamp(digits, 1, kMostDigits)),
                       layout.unit);
    };
    auto place = [&](double value, double step) {
        Placed p = placer.place(decade + std::log10(value), text(value, step));
        p.round = true;
        return p;
    };
    // Whether the labels of neighbouring multiples overlap where they stand
    // closest, at the top of the view.
    auto crowds = [&](double step) {
        const double top = std::floor(b / step) * step;
        return top - step >= a && placer.overlap(place(top, step), place(top - step, step));
    };
    auto addMultiples = [&](double step) {
        for (double n = std::ceil(a / step); n * step <= b; ++n) {
            Placed p = place(n * step, step);
            const bool clear =
                span.contains(p.label.at) &&
                std::none_of(labels.begin(), labels.end(), [&](const Placed& other) {
                    return std::abs(other.px - p.px) < kEndTolerancePx || placer.overlap(other, p);
                });
            if (clear) {
                const auto at =
                    std::upper_bound(labels.begin(), labels.end(), p,
                                     [](const Placed& x, const Placed& y) { return x.px < y.px; });
                labels.insert(at, std::move(p));
            }
        }
    };
    // The steps from the power of ten the view's width reaches, coarsest
    // first, as far as the digits of a double go.
    std::vector<double> steps;
    double power = std::pow(10.0, std::ceil(std::log10(b - a)));
    for (int level = 0; level < kMostDigits; ++level, power /= 10) {
        for (const double share : {1.0, 0.5, 0.2}) {
            steps.push_back(share * power);
        }
    }
    std::size_t finest = 0;
    while (finest + 1 < steps.size() && !crowds(steps[finest + 1])) {
        ++finest;
    }
    addMultiples(steps[finest]);
    for (std::size_t k = finest + 1; labels.size() < 3 && k < steps.size(); ++k) {
        addMultiples(steps[k]);
    }
}

// Whether neighbouring labels read alike, or an end label written to `digits`
// may lie a quarter of the way to its neighbour or more from the value it
// stands for: it would read as a value between the two.
bool EndsNeedDigits(const std::vector<Placed>& labels, const LogSpan& span, int digits)
{
    for (std::size_t i = 1; i < labels.size(); ++i) {
        if (labels[i].label.text == labels[i - 1].label.text) {
            return true;
        }
    }
    if (labels.size() < 2) {
        return false;
    }
    // A mantissa from 1 to 1000 rounded to `digits` is off by this share of itself at most.
    const double rounding = 0.5 * std::pow(10.0, 1 - digits);
    auto coarse = [&](const Placed& end, const Placed& neighbour) {
        const double apart = std::abs(std::pow(10.0, neighbour.label.at - end.label.at) - 1);
        return rounding >= apart / 4;
    };
    return (labels.front().label.at == span.lo && coarse(labels[0], labels[1])) ||
           (labels.back().label.at == span.hi && coarse(labels.back(), labels[labels.size() - 2]));
}

} // namespace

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

    auto endText = [&](double end, int digits) {
        const double decade = std::round(end);
        const bool atDecade = std::abs(end - decade) * placer.pxPerDecade() < kEndTolerancePx;
        return atDecade ? DecadeLabel(static_cast<int>(decade), 1, layout.unit)
                        : ValueLabel(end, layout.unit, layout.locale, digits);
    };
    auto interior = [&](const std::vector<Placed>& ends, int group, bool twosAndFives) {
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
        // An interior label yields to an end label it would touch.
        std::erase_if(labels, [&](const Placed& p) {
            return std::any_of(ends.begin(), ends.end(), [&](const Placed& e) {
                return std::abs(e.px - p.px) < kEndTolerancePx || placer.overlap(e, p);
            });
        });
        std::sort(labels.begin(), labels.end(),
                  [](const Placed& a, const Placed& b) { return a.px < b.px; });
        return labels;
    };
    // The labels with the ends written to the given digits, and the decades per label.
    auto choose = [&](int endDigits) {
        std::vector<Placed> ends;
        if (layout.labelEnds) {
            ends.push_back(placer.place(span.lo, endText(span.lo, endDigits)));
            ends.push_back(placer.place(span.hi, endText(span.hi, endDigits)));
        }
        int group = kDecadeGroups.back();
        std::vector<Placed> chosen;
        for (int g : kDecadeGroups) {
            chosen = interior(ends, g, false);
            if (placer.fits(chosen)) {
                group = g;
                break;
            }
        }
        if (group == 1) {
            if (auto finer = interior(ends, 1, true); placer.fits(finer)) {
                chosen = std::move(finer);
            }
        }
        chosen.insert(chosen.end(), ends.begin(), ends.end());
        std::sort(chosen.begin(), chosen.end(),
                  [](const Placed& a, const Placed& b) { return a.px < b.px; });
        // Two labels but the ends' leave most of a view unread.
        if (chosen.size() < 3 || chosen.size() - ends.size() < 2) {
            AddRoundValues(span, layout, placer, chosen);
        }
        return std::pair{chosen, group};
    };

    // Ends close together need more digits to read differently, and so does
    // an end that would read as the round value beside it.
    int endDigits = 3;
    while (layout.labelEnds && endDigits < kMostDigits &&
           endText(span.lo, endDigits) == endText(span.hi, endDigits)) {
        ++endDigits;
    }
    auto [chosen, group] = choose(endDigits);
    while (layout.labelEnds && endDigits < kMostDigits && EndsNeedDigits(chosen, span, endDigits)) {
        std::tie(chosen, group) = choose(++endDigits);
    }
    // An axis between two labelled steps would read as no scale at all.
    if (!layout.labelEnds && chosen.size() < 2) {
        LogAxisLayout withEnds = layout;
        withEnds.labelEnds = true;
        return ComputeLogAxisTicks(span, withEnds);
    }
    ticks.decadesPerLabel = group;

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
    }
    // A round value labelled between the steps has a line of its own.
    auto onALine = [&](double at) {
        auto near = [&](double line) {
            return std::abs(placer.px(line) - placer.px(at)) < kEndTolerancePx;
        };
        return std::any_of(ticks.majorLines.begin(), ticks.majorLines.end(), near) ||
               std::any_of(ticks.minorLines.begin(), ticks.minorLines.end(), near);
    };
    for (const Placed& p : chosen) {
        if (p.round && !onALine(p.label.at)) {
            ticks.minorLines.push_back(p.label.at);
        }
    }
    std::sort(ticks.minorLines.begin(), ticks.minorLines.end());
    for (Placed& p : chosen) {
        ticks.labels.push_back(std::move(p.label));
    }
    return ticks;
}
