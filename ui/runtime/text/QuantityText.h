#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// Reading a quantity as engineers type it: a number with an optional SI prefix
// and unit ("4.7k", "100 nF", "2.2µ", "1meg", "4k7", "1R5").

// What one number input offers.
struct QuantityInput
{
    QString quantity;          // "Inductance", to name it in messages
    QString unitSymbol;        // "H"
    QString unitName;          // "henry"
    QList<int> prefixes;       // the powers of ten its multiplier offers, e.g. -9, -6, -3, 0
    bool resistorCode = false; // "1R5" reads as 1.5 with no prefix
    double minimum = -1e300;   // the range of the number as typed, before its prefix
    double maximum = 1e300;
    bool belowMaximum = false; // the maximum itself is refused
    // The input may hold no value at all, +∞ (no load across a circuit): an empty
    // text, NoneWord() or "∞" reads as it.
    bool none = false;
};

// The word an input that may hold no value shows for it, and reads as it, in the
// user's language ("none"); the English word reads so in every language.
QString NoneWord();

struct ParsedQuantity
{
    bool ok = false;
    double number = 0.0;       // as typed, without its prefix: "100n" gives 100
    std::optional<int> prefix; // the power of ten the typed prefix or unit chose; none
                               // when neither was typed and the multiplier stays as chosen
    QString problem;           // why the text was refused, naming what is offered
};

ParsedQuantity ParseQuantity(const QString& text, const QLocale& locale,
                             const QuantityInput& input);

// The SI prefix of a power of ten that is a multiple of three ("µ" for -6, "" for 0).
QString PrefixSymbol(int exponent);
