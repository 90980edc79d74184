#pragma once

#include <QString>

#include "ReadoutText.h"

// What the program gives a screen reader to say of a value, in the user's
// language: units, prefixes and written-out powers spelled out, as a speech
// synthesizer would otherwise spell "kHz" letter by letter, read "Ω" as omega
// and "×10⁻⁶" as superscripts. What the screen shows is never changed by it.

// A unit as the screen writes it, said: "kHz" as "kilohertz", "µH" as
// "microhenry", "Ω" as "ohm", "%" as "percent", "×10⁻³⁰ F" as "times ten to
// the minus 30 farad". A text that is no unit of the program's stays as it is.
QString SpokenUnit(const QString& written);

// A number as the screen writes it, said: "−6.28318" as "minus 6.28318",
// "6.28318 ×10⁻⁶" as "6.28318 times ten to the minus 6", "∞" as "infinity".
// Digits and the decimal mark stay as written; a word ("undefined") stays too.
QString SpokenNumber(const QString& written);

// A value as a read-out shows it, said: "5.03293 kilohertz".
QString SpokenQuantity(const ReadoutText& shown);

// What an input's unit adds to its description: "in microhenry".
QString SpokenInUnit(const QString& writtenUnit);
