#pragma once

class QColor;

// Relative luminance and contrast ratio as accessibility guidelines define them.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);
