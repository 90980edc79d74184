#include "QuotedName.h"

namespace {

bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

QString Escape(QChar c)
{
    return QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
}

} // namespace

QString EscapedControls(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (IsControl(c)) {
            out += Escape(c);
        } else {
            out += c;
        }
    }
    return out;
}

QString Quoted(const QString& s)
{
    constexpr qsizetype kLongest = 60;
    QString out = QStringLiteral("\"");
    for (QChar c : s.left(kLongest)) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (IsControl(c)) {
            out += Escape(c);
        } else {
            out += c;
        }
    }
    if (s.size() > kLongest) {
        out += QStringLiteral("…");
    }
    return out + u'"';
}
