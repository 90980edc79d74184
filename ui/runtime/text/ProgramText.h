#pragma once

#include <QString>

// The program's own texts, which it hands to the run-time to show, are
// translated in a context of their own: the program's words are not the
// run-time's, and a layout's words are translated in a third.
inline constexpr const char* kProgramTextContext = "Ondel";

// The text in the language of the translators installed now, or as the
// program wrote it where none translates it (a symbol such as "f₀", say).
QString ProgramText(const char* text);
