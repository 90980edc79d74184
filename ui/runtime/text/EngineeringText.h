#pragma once

#include <QLocale>
#include <QString>

// Numbers written as a mantissa and a power of 1000, the form every result of
// the program reads in; every text of that form is made here.

struct EngineeringSplit
{
    QString mantissa; // "2.85599", with the locale's decimal mark and a typographic minus
    double index = 0; // the power of 1000 that scales it: -2 for micro
};

// A finite value as mantissa × 1000^index, the mantissa rounded to the given
// significant digits and from 1 to below 1000 (a signed 0 for zero). The
// mantissa is rounded first, once, on its decimal digits, and the power chosen
// from what it rounds to: a value that rounds to 1000 of one power reads as 1 of
// the next, never as "1000".
EngineeringSplit SplitEngineering(double value, const QLocale& locale, int digits);

// A value already held as mantissa × 1000^index (as the core splits a result),
// joined through the same rounding, so that a mantissa that rounds to 1000
// carries into the index. The mantissa is finite; the index is finite.
EngineeringSplit SplitEngineering(double mantissa, double index, const QLocale& locale, int digits);

// The power of ten as people read it: "×10⁻⁶".
QString PowerOfTenText(int exponent);

// A power-of-1000 index as an SI prefix before the unit ("k" + "Hz"); outside the
// prefixes as a power of ten ("×10⁻³⁰ F").
QString FormatPowerIndex(double index, const QString& unit);

// A quantity in engineering notation with its SI prefix and unit, "2.2 pF"; beyond
// the prefixes the power is written out, "8.8 ×10⁻³⁰ F".
QString EngineeringQuantity(double quantity, const QString& unit, const QLocale& locale,
                            int digits = 6);
