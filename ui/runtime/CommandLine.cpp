#include "CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "QuotedName.h"
#include "RunTimeState.h"

namespace {

struct QtOption
{
    const char* name;
    const char* valueName;   // nullptr for a flag
    const char* description; // nullptr for one Qt takes but that changes nothing worth telling
};

// The options QApplication and its platform plugins take out of the command line.
// Those without a description are accepted but left out of the help: they set what
// the program sets itself (window titles, icons, places), or serve only debugging.
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", "the Qt platform plugin: xcb, wayland or offscreen"},
    {"platformtheme", "name", "the platform theme, which gives the palette and fonts"},
    {"platformpluginpath", "path", "a further folder to look for platform plugins in"},
    {"plugin", "name", "a further Qt plugin to load, such as an input device"},
    {"display", "name", "the X display to open, in place of DISPLAY"},
    {"style", "name", "the widget style, such as Fusion"},
    {"stylesheet", "file", "a Qt style sheet to apply to every window"},
    {"reverse", nullptr, "lay the windows out from right to left"},
    {"qwindowgeometry", "geometry", nullptr},
    {"geometry", "geometry", nullptr},
    {"qwindowtitle", "title", nullptr},
    {"title", "title", nullptr},
    {"qwindowicon", "file", nullptr},
    {"icon", "file", nullptr},
    {"name", "name", nullptr},
    {"visual", "id", nullptr},
    {"nograb", nullptr, nullptr},
    {"dograb", nullptr, nullptr},
    {"sync", nullptr, nullptr},
    {"session", "id", nullptr},
    {"widgetcount", nullptr, nullptr},
    {"testability", nullptr, nullptr},
};

// Of the options with a value, Qt reads "-name=value" only for these.
constexpr const char* kJoinedValueOptions[] = {"style", "stylesheet"};

constexpr const char* kEnvironment[][2] = {
    {"DISPLAY", "the X display to open"},
    {"WAYLAND_DISPLAY", "the Wayland display to open"},
    {"QT_QPA_PLATFORM", "the Qt platform plugin, as -platform gives it"},
    {"QT_SCALE_FACTOR", "a factor for every size on the screen, from 0.1 to 10"},
    {"LC_ALL, LC_NUMERIC, LANG", "the locale, whose decimal mark copied values take"},
};

constexpr int kNameColumn = 30;

QString HelpLine(QString names, const QString& description)
{
    names = QStringLiteral("  ") + names;
    if (names.size() + 2 > kNameColumn) {
        return names + u'\n' + QString(kNameColumn, u' ') + description + u'\n';
    }
    return names.leftJustified(kNameColumn) + description + u'\n';
}

QString HelpText()
{
    QString text = QStringLiteral("Usage: ondel [option]...\n"
                                  "Computes the resonance, reactances and Q of an inductor and a "
                                  "capacitor.\n\nOptions:\n");
    text += HelpLine(QStringLiteral("-h, --help"), QStringLiteral("show this help and exit"));
    text += HelpLine(QStringLiteral("-v, --version"), QStringLiteral("show the version and exit"));
    text += QStringLiteral("\nQt options (each also with two dashes):\n");
    for (const QtOption& o : kQtOptions) {
        if (!o.description) {
            continue;
        }
        QString names = u'-' + QLatin1StringView(o.name);
        if (o.valueName) {
            names += u' ' + QLatin1StringView(o.valueName);
        }
        text += HelpLine(names, QLatin1StringView(o.description));
    }
    text += QStringLiteral("\nEnvironment:\n");
    for (const auto& [name, description] : kEnvironment) {
        text += HelpLine(QLatin1StringView(name), QLatin1StringView(description));
    }
    return text;
}

void Print(const QString& text)
{
    std::fputs(qUtf8Printable(text), stdout);
    std::fflush(stdout);
}

// The argument as it was typed that the parser names without its dashes or value.
QString TypedOption(const QStringList& arguments, const QString& name)
{
    for (const QString& a : arguments) {
        QString bare = a.section(u'=', 0, 0);
        while (bare.startsWith(u'-')) {
            bare.remove(0, 1);
        }
        if (bare == name) {
            return a;
        }
    }
    return name;
}

void Refuse(const QString& fault)
{
    ReportError(fault + QStringLiteral("; see \"ondel --help\""));
}

// An option given as "-platform=xcb" that Qt would leave unread, so that it
// would be ignored in silence; Qt wants "-platform xcb".
QString JoinedValueQtIgnores(const QStringList& arguments)
{
    for (const QString& a : arguments.sliced(1)) {
        if (a == u"--") {
            break;
        }
        if (!a.startsWith(u'-') || !a.contains(u'=')) {
            continue;
        }
        const QString name = a.section(u'=', 0, 0).mid(a.startsWith(u"--") ? 2 : 1);
        const auto is = [&](const char* n) { return name == QLatin1StringView(n); };
        const bool qtOption =
            std::any_of(std::begin(kQtOptions), std::end(kQtOptions),
                        [&](const QtOption& o) { return o.valueName && is(o.name); });
        const bool joinedRead =
            std::any_of(std::begin(kJoinedValueOptions), std::end(kJoinedValueOptions), is);
        if (qtOption && !joinedRead) {
            return a;
        }
    }
    return QString();
}

} // namespace

CommandLineOutcome ReadCommandLine(char** argv)
{
    QStringList arguments;
    for (char** a = argv; *a; ++a) {
        arguments << QString::fromLocal8Bit(*a);
    }
    QCommandLineParser parser;
    // Qt's options are words after a single dash, as -platform is.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& o : kQtOptions) {
        parser.addOption(o.valueName ? QCommandLineOption(QLatin1StringView(o.name), QString(),
                                                          QLatin1StringView(o.valueName))
                                     : QCommandLineOption(QLatin1StringView(o.name)));
    }
    if (const QString joined = JoinedValueQtIgnores(arguments); !joined.isEmpty()) {
        Refuse(QStringLiteral("%1: Qt takes the value after a space, as in \"%2 %3\"")
                   .arg(Quoted(joined), joined.section(u'=', 0, 0), joined.section(u'=', 1, -1)));
        return CommandLineOutcome::Refused;
    }
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            Refuse(QStringLiteral("unknown option %1")
                       .arg(Quoted(TypedOption(arguments, unknown.first()))));
        } else {
            QString fault = parser.errorText();
            if (fault.endsWith(u'.')) {
                fault.chop(1);
            }
            if (!fault.isEmpty()) {
                fault[0] = fault[0].toLower();
            }
            Refuse(fault);
        }
        return CommandLineOutcome::Refused;
    }
    if (parser.isSet(help)) {
        Print(HelpText());
        return CommandLineOutcome::Answered;
    }
    if (parser.isSet(version)) {
        Print(QStringLiteral("ondel %1\n").arg(QCoreApplication::applicationVersion()));
        return CommandLineOutcome::Answered;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        Refuse(QStringLiteral("unexpected argument %1: ondel takes no arguments")
                   .arg(Quoted(stray.first())));
        return CommandLineOutcome::Refused;
    }
    return CommandLineOutcome::Start;
}
