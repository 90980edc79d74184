#include "ReadLayoutFile.h"

#include "LayoutFileBytes.h"

LayoutResult ReadLayoutFile(const QString& path, const CallbackKnown& callbackKnown)
{
    const FileBytes read = ReadLayoutFileBytes(path);
    if (!read.bytes) {
        return {std::nullopt, read.error};
    }
    return ParseLayout(*read.bytes, path, callbackKnown);
}
