#pragma once

#include <QString>

// A name from the layout file as it appears in a one-line error: quoted, with
// control characters escaped so a key holding a newline cannot break the line,
// and cut short when long.
QString Quoted(const QString& s);
