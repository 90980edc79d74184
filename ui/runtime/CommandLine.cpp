#include "CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "QuotedName.h"
#include "RunTimeState.h"
#include "StyleSheetFile.h"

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
    {"LANGUAGE", "the languages of the texts, most wanted first; the first 16 are read"},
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

// Prints an answer and closes standard output, so that an answer that never
// reached its reader (a full disk, a closed descriptor) is not taken for one given.
bool Print(const QString& text)
{
    errno = 0;
    std::fputs(qUtf8Printable(text), stdout);
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int error = errno;
    if (std::fclose(stdout) == 0 && written) {
        return true;
    }
    ReportError(QStringLiteral("write error: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(written ? errno : error))));
    return false;
}

// The dashes the parser takes off an option's name: two, or the one of Qt's
// single-dash words.
qsizetype OptionDashes(QStringView argument)
{
    return argument.startsWith(u"--") ? 2 : argument.startsWith(u'-') ? 1 : 0;
}

// The argument as it was typed that the parser names without its dashes or value;
// "---help" is named "-help" by the parser, and so must not be taken for "-help".
QString TypedOption(const QStringList& arguments, const QString& name)
{
    for (const QString& a : arguments.sliced(1)) {
        const QString key = a.section(u'=', 0, 0);
        const qsizetype dashes = OptionDashes(key);
        if (dashes > 0 && key.mid(dashes) == name) {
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

// The arguments without -stylesheet and its value, whose file the program reads
// in Qt's place; the parser has accepted them, so each such option has its value.
std::vector<char*> QtArguments(const QStringList& arguments, char** argv)
{
    std::vector<char*> kept{argv[0]};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const QString key = a.section(u'=', 0, 0);
        if (a != u"--" && key.mid(OptionDashes(key)) == u"stylesheet" && OptionDashes(key) > 0) {
            i += a.contains(u'=') ? 0 : 1;
            continue;
        }
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

// The option's name as it was last typed (-name or --name): of an option given
// twice, the last is the one that counts.
QString LastTyped(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = arguments.size() - 1; i > 0; --i) {
        const QString key = arguments[i].section(u'=', 0, 0);
        if (OptionDashes(key) > 0 && key.mid(OptionDashes(key)) == name) {
            return key;
        }
    }
    return u'-' + name;
}

} // namespace

bool NamesAPlatform(const QString& list)
{
    const QStringList entries = list.split(u';');
    return std::any_of(entries.begin(), entries.end(),
                       [](const QString& e) { return !e.section(u':', 0, 0).isEmpty(); });
}

CommandLine ReadCommandLine(char** argv)
{
    CommandLine read;
    // The program's name alone, as a launcher starts it, leaves nothing to read;
    // making the parser and its two dozen options would be most of the cost.
    if (!argv[1]) {
        read.qtArguments = {argv[0], nullptr};
        read.outcome = CommandLineOutcome::Start;
        return read;
    }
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
        Refuse(QStringLiteral("%1: Qt takes the value after a space, as in %2")
                   .arg(Quoted(joined),
                        Quoted(joined.section(u'=', 0, 0) + u' ' + joined.section(u'=', 1, -1))));
        return read;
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
        return read;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        const bool printed =
            Print(parser.isSet(help)
                      ? HelpText()
                      : QStringLiteral("ondel %1\n").arg(QCoreApplication::applicationVersion()));
        read.outcome = printed ? CommandLineOutcome::Answered : CommandLineOutcome::Refused;
        return read;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        Refuse(QStringLiteral("unexpected argument %1: ondel takes no arguments")
                   .arg(Quoted(stray.first())));
        return read;
    }
    const QString platform = QStringLiteral("platform");
    if (parser.isSet(platform)) {
        read.platform = parser.value(platform);
        if (!NamesAPlatform(*read.platform)) {
            Refuse(QStringLiteral("%1 %2: names no platform plugin")
                       .arg(LastTyped(arguments, platform), Quoted(*read.platform)));
            return read;
        }
    }
    if (const QString display = QStringLiteral("display"); parser.isSet(display)) {
        read.display = parser.value(display);
    }
    if (const QString sheet = QStringLiteral("stylesheet"); parser.isSet(sheet)) {
        StyleSheet style = ReadStyleSheet(LastTyped(arguments, sheet), parser.value(sheet));
        if (!style.text) {
            ReportError(style.error);
            return read;
        }
        read.styleSheet = std::move(style.text);
    }
    read.windowGeometry =
        parser.isSet(QStringLiteral("qwindowgeometry")) || parser.isSet(QStringLiteral("geometry"));
    read.qtArguments = QtArguments(arguments, argv);
    read.outcome = CommandLineOutcome::Start;
    return read;
}
