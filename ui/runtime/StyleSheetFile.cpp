#include "StyleSheetFile.h"

#include <QFileInfo>
#include <QTextStream>

#include "LayoutFileBytes.h"
#include "QuotedName.h"
#include "StyleSheetUrls.h"

StyleSheet ReadStyleSheet(const QString& option, const QString& path)
{
    const FileBytes read = ReadRegularFileBytes(
        path, kStyleSheetLimit, QStringLiteral("style sheet"), option + u' ' + Quoted(path));
    if (!read.bytes) {
        return {std::nullopt, read.error};
    }
    // Decoded as Qt decodes a style sheet file: UTF-8 unless a byte-order mark says otherwise.
    QTextStream stream(*read.bytes);
    return {WithUrlsResolved(stream.readAll(), QFileInfo(path).absolutePath()), {}};
}
