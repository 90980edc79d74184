/*
 * Translates afresh on each call, so a stored result keeps its old language.
 */
#include "ProgramText.h"

#include <QCoreApplication>

QString ProgramText(const char* text)
{
    return QCoreApplication::translate(kProgramTextContext, text);
}
