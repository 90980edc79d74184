#include "StyleSheetUrls.h"

#include <algorithm>

#include <QFileInfo>

namespace {

bool IsNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c.unicode() >= 0x80;
}

bool IsSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Where the string opened by the quote at `open` ends: past its closing quote,
// or at the line's end where it has none, as the style sheet scanner ends it.
qsizetype StringEnd(const QString& sheet, qsizetype open)
{
    const QChar quote = sheet[open];
    qsizetype i = open + 1;
    while (i < sheet.size() && sheet[i] != quote && sheet[i] != u'\n') {
        i += sheet[i] == u'\\' ? 2 : 1;
    }
    return std::min(i + 1, sheet.size());
}

// The folder as the inside of a string quoted with `quote`.
QString InString(const QString& folder, QChar quote)
{
    QString out;
    for (QChar c : folder) {
        if (c == quote || c == u'\\') {
            out += u'\\';
        }
        out += c;
    }
    return out + u'/';
}

// Copies the argument of the url( that ends before `from` into `out`, made to
// start with the folder where Qt would resolve it, and returns where it ends.
qsizetype CopyUrl(const QString& sheet, qsizetype from, const QString& folder, QString& out)
{
    qsizetype i = from;
    while (i < sheet.size() && IsSpace(sheet[i])) {
        out += sheet[i++];
    }
    if (i < sheet.size() && (sheet[i] == u'"' || sheet[i] == u'\'')) {
        const QChar quote = sheet[i];
        const qsizetype end = StringEnd(sheet, i);
        // A string left open is an error Qt's parser refuses in any case.
        const bool closed = end - i >= 2 && sheet[end - 1] == quote;
        if (closed && QFileInfo(sheet.mid(i + 1, end - i - 2)).isRelative()) {
            out += quote + InString(folder, quote) + sheet.mid(i + 1, end - i - 1);
        } else {
            out += sheet.mid(i, end - i);
        }
        return end;
    }
    qsizetype end = sheet.indexOf(u')', i);
    if (end < 0) {
        end = sheet.size();
    }
    qsizetype last = end;
    while (last > i && IsSpace(sheet[last - 1])) {
        --last;
    }
    const QString argument = sheet.mid(i, last - i);
    if (QFileInfo(argument).isRelative()) {
        out += u'"' + InString(folder, u'"') + argument + u'"';
    } else {
        out += argument;
    }
    out += sheet.mid(last, end - last);
    return end;
}

} // namespace

QString WithUrlsResolved(const QString& sheet, const QString& folder)
{
    QString out;
    out.reserve(sheet.size());
    qsizetype i = 0;
    while (i < sheet.size()) {
        const QChar c = sheet[i];
        qsizetype end = i + 1;
        if (c == u'/' && sheet.mid(i, 2) == u"/*") {
            const qsizetype close = sheet.indexOf(u"*/", i + 2);
            end = close < 0 ? sheet.size() : close + 2;
        } else if (c == u'"' || c == u'\'') {
            end = StringEnd(sheet, i);
        } else if (c == u'\\') {
            end = std::min(i + 2, sheet.size());
        } else if (IsNameCharacter(c)) {
            while (end < sheet.size() && IsNameCharacter(sheet[end])) {
                ++end;
            }
            // Qt resolves only url( in lower case, as a value's function.
            if (end < sheet.size() && sheet[end] == u'(' && sheet.mid(i, end - i) == u"url") {
                out += QStringLiteral("url(");
                i = CopyUrl(sheet, end + 1, folder, out);
                continue;
            }
        }
        out += sheet.mid(i, end - i);
        i = end;
    }
    return out;
}
