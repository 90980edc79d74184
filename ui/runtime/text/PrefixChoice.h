#pragma once

#include <QList>

// Choosing a multiplier for a value typed in its base unit ("2.2e-6 F").

// Of the offered powers of ten, the one that puts value's magnitude from 1 to
// below 1000, or as near that as the offered ones allow. value is finite and nonzero.
int PrefixForValue(double value, const QList<int>& offered);

// value's shortest decimal digits with the point moved by power places to the
// left: what typing those digits gives, so ShiftDecimal(0.7, -3) is the 700 of
// typing "700", not 0.7 / 1e-3 (699.9999999999999). Beyond every double it
// gives infinity or zero, with value's sign.
double ShiftDecimal(double value, int power);
