#pragma once

class QColor;

// Relative luminance and contrast ratio as accessibility guidelines define them.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// The colour share of the way from one colour to another.
QColor Blend(const QColor& from, const QColor& to, double share);
