#pragma once

#include <QString>

// A message Qt gives while the user interface starts, as the end of one of
// the program's lines. Qt puts a platform plugin's or a display's name in its
// messages whole and unescaped, so that a name holding a newline breaks the
// line and a long one fills the screen; such a name is quoted and cut short as
// the program quotes what was typed. Any other message keeps its first line,
// cut short past kLongestQtMessage characters.
QString QtMessageLine(const QString& message);

inline constexpr qsizetype kLongestQtMessage = 200;
