#pragma once

#include <QLocale>
#include <QString>

// Numbers written as a mantissa and a power of ten that is a multiple of three,
// the form every result of the program reads in.

struct ScaledText
{
    QString mantissa; // "2.85599", with the locale's decimal mark and a typographic minus
    int exponent = 0; // the power of ten, a multiple of three: -6
};

// A finite value rounded to the given significant digits, its mantissa from 1 to
// below 1000 (0 for zero). The rounding is done once, on the decimal digits, so a
// value that rounds up to 1000 moves to the next power instead of reading "1000".
ScaledText ScaleToThousands(double value, const QLocale& locale, int digits);

// The power of ten as people read it: "×10⁻⁶".
QString PowerOfTenText(int exponent);

// A quantity in engineering notation with its SI prefix and unit, "2.2 pF"; beyond
// the prefixes the power is written out, "8.8 ×10⁻³⁰ F".
QString EngineeringQuantity(double quantity, const QString& unit, const QLocale& locale,
                            int digits = 6);
