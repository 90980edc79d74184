#pragma once

#include <algorithm>

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "Contrast.h"

// Desktop palettes and how text is drawn on them, for the checks of dimmed read-outs.

inline QPalette Light()
{
    QPalette p(QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

// A dark desktop whose inactive windows have greyer text, as many dark themes do.
inline QPalette Dark()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
    p.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Inactive, QPalette::Text, QColor(0xC8, 0xC8, 0xC8));
    return p;
}

// The highest contrast any pixel inside the field's frame has against its
// background: that of its text, drawn as it is on the screen.
inline double DrawnTextContrast(QWidget* w)
{
    const QImage image = w->grab().toImage();
    const QColor background = w->palette().color(QPalette::Base);
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    double highest = 1.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            highest = std::max(highest, ContrastRatio(image.pixelColor(x, y), background));
        }
    }
    return highest;
}

inline QString Described(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString();
}
