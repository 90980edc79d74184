#include "QtMessageLine.h"

#include <QLatin1StringView>

#include "QuotedName.h"

namespace {

// Qt's words before a plugin's name, which it puts in quotes, then " in " and
// the folder it looked in, also in quotes.
constexpr QLatin1StringView kPluginMessages[] = {
    QLatin1StringView("Could not find the Qt platform plugin \""),
    QLatin1StringView("Could not load the Qt platform plugin \""),
};

// The X11 plugin's words before the display's name, which ends the message.
constexpr QLatin1StringView kDisplayMessage("could not connect to display ");

QString FirstLine(const QString& text)
{
    const QString line = text.section(u'\n', 0, 0);
    return line.size() > kLongestQtMessage ? line.left(kLongestQtMessage) + QStringLiteral("…")
                                           : line;
}

} // namespace

QString QtMessageLine(const QString& message)
{
    for (const QLatin1StringView words : kPluginMessages) {
        if (!message.startsWith(words)) {
            continue;
        }
        const QString rest = message.mid(words.size());
        // The name may hold anything, the folder is a path: the last " in " parts them.
        const qsizetype in = rest.lastIndexOf(QLatin1StringView("\" in \""));
        if (in < 0) {
            break;
        }
        const QString after = rest.mid(in + 6);
        const qsizetype close = after.lastIndexOf(u'"');
        if (close < 0) {
            break;
        }
        const QString folder = after.left(close);
        QString line = words.chopped(1) + Quoted(rest.left(in));
        if (!folder.isEmpty()) {
            line += QStringLiteral(" in ") + Quoted(folder);
        }
        return line + FirstLine(after.mid(close + 1));
    }
    if (message.startsWith(kDisplayMessage)) {
        return kDisplayMessage + Quoted(message.mid(kDisplayMessage.size()));
    }
    return FirstLine(message);
}
