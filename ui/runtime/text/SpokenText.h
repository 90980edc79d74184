#pragma once

#include <QString>
#include <QStringList>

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

// A sentence with the units it names said ("Resistance is in Ω: use mΩ or
// kΩ" as "Resistance is in ohm: use milliohm or kiloohm"); every other word
// stays as it is.
QString SpokenSentence(const QString& sentence);

// What an input's unit adds to its description: "in microhenry".
QString SpokenInUnit(const QString& writtenUnit);

// What changed in a window in one step, said once: each changed value as
// "name value" in the window's reading order, the one with the focus (its
// index, or -1) first, then the first of the others and how many more
// changed; then the window's status where it was set, in its own words.
// "Resonant frequency 5.03293 kilohertz; 4 other results changed; Results up
// to date".
QString SpokenSummary(const QStringList& changed, qsizetype focused, const QString& status);
