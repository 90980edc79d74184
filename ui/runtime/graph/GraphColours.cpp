#include "GraphColours.h"

#include <algorithm>

#include <QPalette>

#include "Contrast.h"

namespace {

constexpr double kDarkLuminance = 0.18; // where white and black contrast alike
// A dashed line of one pixel shows less of its colour than a solid one does.
constexpr double kDashedLineContrast = 4.5;
constexpr float kLightnessStep = 0.01f;

// The marker lines' green on a light plot; a dark one takes it lightened.
const QColor kMarkerGreen(0x00, 0x70, 0x00);

} // namespace

bool IsDarkPlot(const QColor& plot)
{
    return RelativeLuminance(plot) < kDarkLuminance;
}

QColor OnPlot(const QColor& colour, const QColor& plot, double ratio)
{
    if (!IsDarkPlot(plot)) {
        return colour;
    }
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    colour.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    QColor lighter = colour;
    while (ContrastRatio(lighter, plot) < ratio && lightness < 1.0f) {
        lightness = std::min(1.0f, lightness + kLightnessStep);
        lighter = QColor::fromHslF(hue, saturation, lightness, alpha).toRgb();
    }
    return lighter;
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
    c.cursor = OnPlot(Blend(c.plot, c.text, 0.85), c.plot);
    c.marker = OnPlot(kMarkerGreen, c.plot, kDashedLineContrast);
    return c;
}
