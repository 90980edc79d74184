#include "ReadLayoutFile.h"

LayoutResult ReadLayoutFile(const QString& path, const CallbackKnown& callbackKnown)
{
    const LayoutBytes read = ReadLayoutBytes(path);
    if (!read.bytes) {
        return {std::nullopt, read.error};
    }
    return ParseLayout(*read.bytes, path, callbackKnown);
}
