#include "QuotedName.h"

QString Quoted(const QString& s)
{
    constexpr qsizetype kLongest = 60;
    QString out = QStringLiteral("\"");
    for (QChar c : s.left(kLongest)) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F ||
                   c.category() == QChar::Separator_Line ||
                   c.category() == QChar::Separator_Paragraph) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    if (s.size() > kLongest) {
        out += QStringLiteral("…");
    }
    return out + u'"';
}
