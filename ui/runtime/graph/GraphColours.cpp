#include "GraphColours.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QPalette>

#include "Contrast.h"

namespace {

constexpr double kDarkLuminance = 0.18; // where white and black contrast alike
// A dashed or dotted line of one pixel shows less of its colour than a solid one does.
constexpr double kBrokenLineContrast = 4.5;
constexpr float kLightnessStep = 0.01f;

// Each band its own hue: amber, teal, grey, violet.
const QColor kBandHues[] = {QColor(0xF0, 0xA0, 0x00), QColor(0x00, 0xA0, 0xB0),
                            QColor(0x90, 0x90, 0x90), QColor(0xC0, 0x60, 0xC0)};
// On a light plot a fifth of the hue, which keeps the traces' own colours
// readable where they cross a band. On a dark one the share that sets the fill
// apart from the plot by this contrast: the traces there are lightened to
// stand out from the fills instead.
constexpr double kLightShare = 0.22;
constexpr double kDarkFillContrast = 1.25;
constexpr double kShareStep = 0.01;
constexpr double kMostShare = 0.5;

// The markers: the resonance's green dashes, the entered frequency's
// orange dots, and then the same again.
struct MarkerLook
{
    QColor colour;
    Qt::PenStyle style;
};
const MarkerLook kMarkerLooks[] = {{QColor(0x00, 0x70, 0x00), Qt::DashLine},
                                   {QColor(0xB8, 0x5C, 0x00), Qt::DotLine}};

template <class T, std::size_t N> const T& ById(const T (&table)[N], int id)
{
    return table[static_cast<std::size_t>(std::max(id, 1) - 1) % N];
}

} // namespace

bool IsDarkPlot(const QColor& plot)
{
    return RelativeLuminance(plot) < kDarkLuminance;
}

QColor OnPlot(const QColor& colour, const QColor& plot, double ratio)
{
    const bool dark = IsDarkPlot(plot);
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    colour.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    QColor moved = colour;
    while (ContrastRatio(moved, plot) < ratio && (dark ? lightness < 1.0f : lightness > 0.0f)) {
        lightness = dark ? std::min(1.0f, lightness + kLightnessStep)
                         : std::max(0.0f, lightness - kLightnessStep);
        moved = QColor::fromHslF(hue, saturation, lightness, alpha).toRgb();
    }
    return moved;
}

QColor TraceColour(int rgb, const QColor& ground)
{
    return OnPlot(QColor::fromRgb(static_cast<QRgb>(rgb)), ground);
}

QColor BandFill(int id, const QColor& plot)
{
    QColor colour = ById(kBandHues, id);
    double share = kLightShare;
    if (IsDarkPlot(plot)) {
        share = kShareStep;
        while (share < kMostShare &&
               ContrastRatio(Blend(plot, colour, share), plot) < kDarkFillContrast) {
            share += kShareStep;
        }
    }
    colour.setAlphaF(static_cast<float>(share));
    return colour;
}

QColor BandEdge(int id, const QColor& plot)
{
    return OnPlot(ById(kBandHues, id), plot);
}

QColor MarkerColour(int id, const QColor& ground)
{
    return OnPlot(ById(kMarkerLooks, id).colour, ground, kBrokenLineContrast);
}

Qt::PenStyle MarkerStyle(int id)
{
    return ById(kMarkerLooks, id).style;
}

GraphColours ColoursFor(const QPalette& palette)
{
    GraphColours c;
    c.background = palette.color(QPalette::Window);
    c.plot = palette.color(QPalette::Base);
    // Text as the palette gives it, unless it would be hard to read on either
    // background: then black or white, whichever reads better.
    c.text = palette.color(QPalette::WindowText);
    if (std::min(ContrastRatio(c.text, c.background), ContrastRatio(c.text, c.plot)) < 7.0) {
        const bool dark = RelativeLuminance(c.background) < kDarkLuminance;
        c.text = dark ? QColor(Qt::white) : QColor(Qt::black);
    }
    c.axis = Blend(c.plot, c.text, 0.7);
    c.grid = Blend(c.plot, c.text, 0.3);
    c.minorGrid = Blend(c.plot, c.text, 0.12);
    // Where two bands overlap over a dark plot, the two lightest, is its
    // lightest place; a light plot keeps the traces in their own colours.
    c.ground = c.plot;
    if (IsDarkPlot(c.plot)) {
        std::vector<QColor> fills;
        for (int id = 1; id <= static_cast<int>(std::size(kBandHues)); ++id) {
            fills.push_back(BandFill(id, c.plot));
        }
        auto over = [&](const QColor& fill) { return Blend(c.plot, fill, fill.alphaF()); };
        std::sort(fills.begin(), fills.end(), [&](const QColor& a, const QColor& b) {
            return RelativeLuminance(over(a)) > RelativeLuminance(over(b));
        });
        for (std::size_t k = 0; k < 2; ++k) {
            c.ground = Blend(c.ground, fills[k], fills[k].alphaF());
        }
    }
    c.cursor = OnPlot(Blend(c.plot, c.text, 0.85), c.ground);
    return c;
}
