#pragma once

#include <QStringList>

// Quantities written with their values, one after another ("L = 1 mH, C = 1 µF"), joined
// by the translation's separator: where numbers take a decimal comma a comma between
// them would read as part of a number.
QString JoinValues(const QStringList& values);
