#pragma once

#include <QLocale>

// Installs the translations of the program's texts and of Qt's own (a message
// box's button, an input's edit menu) for the locale's languages, in place of
// any installed before; English, the texts' own language, needs none.
void InstallTranslations(const QLocale& locale);
