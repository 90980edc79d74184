#pragma once

#include <QString>

// Text as it appears in a one-line message or a tooltip: control characters and
// line or paragraph separators written as \uXXXX, so that typed or pasted text, a
// path or a key holding a newline or an escape cannot break the line.
QString EscapedControls(const QString& s);

// A name from the layout file as it appears in a one-line error: quoted, with
// control characters escaped so a key holding a newline cannot break the line,
// and cut short when long.
QString Quoted(const QString& s);
