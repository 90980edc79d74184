#include "GraphColours.h"

#include <algorithm>

#include <QPalette>

#include "Contrast.h"

GraphColours ColoursFor(const QPalette& palette)
{
    GraphColours c;
    c.background = palette.color(QPalette::Window);
    c.plot = palette.color(QPalette::Base);
    // Text as the palette gives it, unless it would be hard to read on either
    // background: then black or white, whichever reads better.
    c.text = palette.color(QPalette::WindowText);
    if (std::min(ContrastRatio(c.text, c.background), ContrastRatio(c.text, c.plot)) < 7.0) {
        const bool dark = RelativeLuminance(c.background) < 0.18;
        c.text = dark ? QColor(Qt::white) : QColor(Qt::black);
    }
    c.axis = Blend(c.plot, c.text, 0.7);
    c.grid = Blend(c.plot, c.text, 0.3);
    c.minorGrid = Blend(c.plot, c.text, 0.12);
    c.cursor = Blend(c.plot, c.text, 0.85);
    // A green that reads on both: dark on light plots, light on dark ones.
    c.marker =
        RelativeLuminance(c.plot) < 0.18 ? QColor(0x66, 0xDD, 0x66) : QColor(0x00, 0x70, 0x00);
    return c;
}
