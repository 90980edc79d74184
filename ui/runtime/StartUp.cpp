#include <cstdio>
#include <cstdlib>

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>

#include "Accessibility.h"
#include "CommandLine.h"
#include "QuotedName.h"
#include "RunTime.h"
#include "RunTimeState.h"
#include "ScaleFactorCheck.h"
#include "Translations.h"

namespace {

// The window's own icon, one built-in size. Task bars and launchers take
// their sizes from the installed hicolor icons through the desktop file; a
// theme lookup here would parse the theme's whole index before the first
// paint. Without format detection the reader goes straight to Qt's own PNG
// decoder instead of loading every image-format plugin to ask it first.
QIcon BuiltInIcon()
{
    QImageReader reader(QStringLiteral(":/icons/org.ondel.Ondel.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

// The platform plugins that need a display server, and the variable that names it.
QString DisplayVariable(const QString& platform)
{
    const QString name = platform.section(u':', 0, 0);
    if (name == u"xcb") {
        return QStringLiteral("DISPLAY");
    }
    if (name.startsWith(u"wayland")) {
        return QStringLiteral("WAYLAND_DISPLAY");
    }
    return QString();
}

// Where the platform is X11 or Wayland and no server is named, Qt would print
// a page of advice and abort; the missing display is said in one line instead.
// Returns the variable that is not set, or nothing when the start may go ahead.
QString MissingDisplay(char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    QString named;
    bool displayNamed = false;
    for (char** a = argv + 1; *a; ++a) {
        if ((qstrcmp(*a, "-platform") == 0 || qstrcmp(*a, "--platform") == 0) && a[1]) {
            named = QString::fromLocal8Bit(a[1]);
        }
        displayNamed |= (qstrcmp(*a, "-display") == 0 || qstrcmp(*a, "--display") == 0) && a[1];
    }
    const auto isSet = [displayNamed](const QString& variable) {
        return (displayNamed && variable == u"DISPLAY") ||
               qEnvironmentVariableIsSet(qPrintable(variable));
    };
    if (named.isEmpty()) {
        named = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (named.isEmpty()) {
        // Qt's default here is X11 or Wayland, whichever server is present.
        return isSet(QStringLiteral("DISPLAY")) || isSet(QStringLiteral("WAYLAND_DISPLAY"))
                   ? QString()
                   : QStringLiteral("DISPLAY");
    }
    // A list is tried in order, so it fails only when each of its platforms would.
    QString missing;
    for (const QString& platform : named.split(u';', Qt::SkipEmptyParts)) {
        const QString variable = DisplayVariable(platform);
        if (variable.isEmpty() || isSet(variable)) {
            return QString();
        }
        if (missing.isEmpty()) {
            missing = variable;
        }
    }
    return missing;
#else
    (void)argv;
    return QString();
#endif
}

// Qt ends the process with abort() when no platform plugin starts, which
// leaves a core and a screenful of advice. While the application is created,
// its messages are held back; a fatal one becomes a single line and the
// process ends with the status a failed start-up has.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QString& held = State().heldStartupMessage;
    // The runtime directory refused on purpose (NoRuntimeDirectoryMade) is no reason
    // for a failure, so it is never the message a failed start shows.
    if (held.isEmpty() && !message.startsWith(u"QStandardPaths:")) {
        held = message.section(u'\n', 0, 0);
    }
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "ondel: cannot start the user interface: %s\n",
                     qUtf8Printable(EscapedControls(held)));
        std::fflush(stderr);
        // 255 is how the exit status -1 of a failed start-up reads.
        std::_Exit(255);
    }
}

// Where no session bus is named, Qt's first bus access would autolaunch one: a
// dbus-launch and a daemon that outlive the program, and files under ~/.dbus. An
// address that no transport accepts keeps every bus access of the run off instead;
// accessibility then works only where a desktop provides a bus, as it does.
void KeepAbsentBusOff()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

// Where no runtime directory is named, Qt's start-up look for a sandbox's marker
// file would create /tmp/runtime-<user>. While the application is created, the
// runtime directory and the temporary folder that Qt falls back on are both named
// by /dev/null, which every system has and under which nothing can be made, so Qt
// goes without a runtime directory; both variables are restored once it has started.
class NoRuntimeDirectoryMade
{
  public:
    NoRuntimeDirectoryMade()
    {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            active_ = true;
            tmpdirWasSet_ = qEnvironmentVariableIsSet("TMPDIR");
            tmpdir_ = qgetenv("TMPDIR");
            qputenv("XDG_RUNTIME_DIR", "/dev/null");
            qputenv("TMPDIR", "/dev/null");
        }
    }
    NoRuntimeDirectoryMade(const NoRuntimeDirectoryMade&) = delete;
    NoRuntimeDirectoryMade& operator=(const NoRuntimeDirectoryMade&) = delete;
    ~NoRuntimeDirectoryMade()
    {
        if (!active_) {
            return;
        }
        qunsetenv("XDG_RUNTIME_DIR");
        if (tmpdirWasSet_) {
            qputenv("TMPDIR", tmpdir_);
        } else {
            qunsetenv("TMPDIR");
        }
    }

  private:
    bool active_ = false;
    bool tmpdirWasSet_ = false;
    QByteArray tmpdir_;
};

} // namespace

int InitRunTime(int, char** argv, int)
{
    RunTimeState& state = State();
    if (state.app) {
        return 1;
    }
    if (!argv || !argv[0]) {
        ReportError(QStringLiteral("cannot start the user interface: no program name"));
        return 0;
    }
    QCoreApplication::setApplicationVersion(QStringLiteral(ONDEL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("The Ondel developers"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("ondel.org"));
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ondel.Ondel"));
    switch (ReadCommandLine(argv)) {
    case CommandLineOutcome::Answered:
        std::exit(0);
    case CommandLineOutcome::Refused:
        return 0;
    case CommandLineOutcome::Start:
        break;
    }
    const QString missing = MissingDisplay(argv);
    if (!missing.isEmpty()) {
        ReportError(QStringLiteral("cannot start the user interface: no display (%1 is not set)")
                        .arg(missing));
        return 0;
    }
    if (const auto problem = ScaleEnvironmentProblem(ScaleEnvironment::FromProcess())) {
        ReportError(QStringLiteral("cannot start the user interface: %1").arg(*problem));
        return 0;
    }
    while (argv[state.argc]) {
        ++state.argc;
    }
    KeepAbsentBusOff();
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    {
        const NoRuntimeDirectoryMade noRuntimeDirectory;
        state.app = std::make_unique<QApplication>(state.argc, argv);
    }
    qInstallMessageHandler(previous);
    state.heldStartupMessage.clear();
    QApplication::setQuitOnLastWindowClosed(false);
    InstallTranslations(QLocale::system());
    InstallAccessibility();
    QApplication::setWindowIcon(BuiltInIcon());
    return 1;
}

int RunUserInterface()
{
    if (!State().app) {
        return kFailure;
    }
    return QApplication::exec();
}

int QuitUserInterface(int code)
{
    QCoreApplication::exit(code);
    return 0;
}
