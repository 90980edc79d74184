#pragma once

#include <QLocale>
#include <QString>

// Reading typed numbers and writing numbers for people.

struct ParsedNumber
{
    bool ok = false;
    double value = 0.0;
    QString problem; // why the text was refused, for the field's tooltip
};

// Accepts plain decimals and exponent notation ("4.7", "-.5", "4.7e-6", "1E3")
// with '.' or the locale's decimal separator; refuses everything else and any
// value outside [minimum, maximum].
ParsedNumber ParseNumber(const QString& text, const QLocale& locale, double minimum,
                         double maximum);

// A number with the given significant digits; non-finite values as "∞", "−∞", "NaN".
QString FormatNumber(double value, int digits);

// A power-of-1000 index as an SI prefix before the unit ("k" + "Hz"); outside the
// prefixes as a power of ten ("×10⁻³⁰ F").
QString FormatPowerIndex(double index, const QString& unit);
