#pragma once

#include <span>

#include <QLocale>
#include <QString>

// Reading typed numbers and writing numbers for people.

// The minus sign people read in print; typed text may use it or the hyphen.
inline constexpr QChar kMinus(0x2212);

// The locale's decimal separator where it is one character, otherwise the point.
QChar DecimalMark(const QLocale& locale);

struct ParsedNumber
{
    bool ok = false;
    double value = 0.0;
    QString problem; // why the text was refused, for the field's tooltip
};

// The number at the start of a text: how many characters it takes, and its value
// or why it cannot be read. Both '.' and the locale's decimal separator are
// decimal marks; a text the locale could also read as digit grouping is refused.
struct ScannedNumber
{
    bool ok = false;
    int length = 0;        // characters read, when ok
    double value = 0.0;    // ±infinity when the text is beyond every double
    bool tooSmall = false; // nonzero but below the smallest normal double
    QString problem;       // set only when the text starts as a number but is refused
};
ScannedNumber ScanNumber(const QString& text, const QLocale& locale);

// Why value (read by ScanNumber) may not be entered, or nothing when it may.
// With belowMaximum, the maximum itself may not be entered either.
QString RangeProblem(const ScannedNumber& number, double minimum, double maximum,
                     bool belowMaximum = false);

// Accepts plain decimals and exponent notation ("4.7", "-.5", "4.7e-6", "1E3")
// with '.' or the locale's decimal separator; refuses everything else and any
// value outside [minimum, maximum].
ParsedNumber ParseNumber(const QString& text, const QLocale& locale, double minimum,
                         double maximum);

// The shortest text that ParseNumber reads back as exactly value, with the
// locale's decimal separator; -0 keeps its sign.
QString FormatInputNumber(double value, const QLocale& locale);

// Digits and minus signs as superscripts, for a written-out power: "-6" gives "⁻⁶".
QString SuperscriptDigits(const QString& plain);

// A number with the given significant digits; non-finite values as "∞", "−∞", "NaN".
QString FormatNumber(double value, int digits);

// An SI prefix: its symbol, its name and the power of ten it stands for.
struct SiPrefix
{
    const char16_t* symbol;
    const char16_t* name;
    int exponent;
};

// The prefixes from yocto to yotta; 10^0 has none.
std::span<const SiPrefix> SiPrefixes();
