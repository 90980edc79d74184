#pragma once

#include <QString>

#include "LayoutFile.h"

// A layout file read and checked in one step, for tests of the reader.
LayoutResult ReadLayoutFile(const QString& path, const CallbackKnown& callbackKnown);
