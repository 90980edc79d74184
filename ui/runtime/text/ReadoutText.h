#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <utility>

// What a read-out shows of a result, and the texts copied from it.

struct ReadoutText
{
    QString number;      // "5.03293", "0", "∞", "undefined", "none"
    QString unit;        // "kHz", "Ω", "×10⁻³⁰ F"; empty when there is nothing to measure
    QString text;        // both, as read aloud and copied: "5.03293 kHz"
    QString explanation; // why an unusual value reads as it does; empty for ordinary values
    // The value behind the text in its base unit, every digit, in the shortest form that
    // reads back as it ("5032.925461578977"); empty where the text shows no number.
    QString exact;
};

// A result held as its engineering split, mantissa × 1000^index, read as one
// value: a mantissa that rounds to 1000 at the digits shown reads as 1 of the
// next prefix. The split of an exact zero is (NaN, −∞), of +∞ is (NaN, +∞); a
// negative value or NaN gives (NaN, NaN), which keeps no sign.
ReadoutText PresentSplit(double mantissa, double index, const QString& unit, const QLocale& locale,
                         int digits = 6);

// A result held as a plain number (a quality factor), which keeps its sign.
ReadoutText PresentValue(double value, const QString& unit, const QLocale& locale, int digits = 6);

// A change in percent with its sign and two decimals, "+3.22 %"; one that rounds to
// zero has no sign.
ReadoutText PresentPercent(double value, const QLocale& locale);

// A result that has no value at all (a standard part past the largest double), with
// why as its explanation.
ReadoutText PresentNone(const QString& explanation);

// An input's value as typed, with the unit its multiplier chose.
ReadoutText PresentInput(double number, int prefixExponent, const QString& unit,
                         const QLocale& locale);

// The widest texts a read-out's number may show, to size it so none is cut.
enum class ReadoutKind {
    Mantissa, // the mantissa of an engineering split, from 1 to below 1000
    Value,    // any double
    Percent,  // a change in percent, two decimals
};
QList<QString> LongestReadoutTexts(ReadoutKind kind, const QLocale& locale, int digits = 6);

// The value with its prefix and unit as Ctrl+C copies it: "5.03293 kHz". Minus signs
// are ASCII so that a spreadsheet reads the number.
QString CopyText(const ReadoutText& shown);

// The exact text of a value as a read-out's copy gives it: the shortest digits that read
// back as it, with the locale's decimal mark and a plain minus; empty for a value that
// is not finite.
QString ExactText(double value, const QLocale& locale);

// Rows of quantity, value, unit and the exact value in the base unit, separated by
// tabs, one line each, for pasting into a spreadsheet: the value shown with its unit
// for the reader, the exact one for the spreadsheet, which cannot read a prefix or a
// written-out power.
QString CopyTable(const QList<std::pair<QString, ReadoutText>>& rows);
