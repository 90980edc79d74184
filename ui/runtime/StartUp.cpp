#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "Accessibility.h"
#include "CommandLine.h"
#include "LanguageList.h"
#include "QtMessageLine.h"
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
QString MissingDisplay(const CommandLine& line)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    QString named = line.platform.value_or(QString());
    const bool displayNamed = line.display.has_value();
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
    (void)line;
    return QString();
#endif
}

QString CannotStart(const QString& why)
{
    return QStringLiteral("cannot start the user interface: ") + why;
}

// Qt ends the process with abort() when no platform plugin starts, which
// leaves a core and a screenful of advice. While the application is created,
// its messages are held back; a fatal one becomes a single line, naming the
// first message's cause, and the process ends with the status a failed
// start-up has. Where QT_FATAL_WARNINGS may make a warning fatal, each leaves
// the line that Qt's abort after it would show (AbortEndsStart).
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    RunTimeState& state = State();
    QString& held = state.heldStartupMessage;
    // The runtime directory refused on purpose (NoRuntimeDirectoryMade) is no reason
    // for a failure, so it is never the message a failed start shows.
    if (held.isEmpty() && !message.startsWith(u"QStandardPaths:")) {
        held = message;
    }
    if (type == QtFatalMsg) {
        ReportError(CannotStart(QtMessageLine(held.isEmpty() ? message : held)));
        std::fflush(stderr);
        // 255 is how the exit status -1 of a failed start-up reads.
        std::_Exit(255);
    }
    if (!state.abortLineWanted || (type != QtWarningMsg && type != QtCriticalMsg)) {
        return;
    }
    const char* fatalBy = type == QtCriticalMsg && qEnvironmentVariableIsSet("QT_FATAL_CRITICALS")
                              ? "QT_FATAL_CRITICALS"
                              : "QT_FATAL_WARNINGS";
    const QByteArray line =
        QStringLiteral("ondel: %1 (fatal, as %2 asks)\n")
            .arg(EscapedControls(CannotStart(QtMessageLine(message))), QLatin1StringView(fatalBy))
            .toUtf8();
    state.abortLineSize = std::min<std::size_t>(line.size(), state.abortLine.size());
    std::memcpy(state.abortLine.data(), line.constData(), state.abortLineSize);
}

#ifdef Q_OS_UNIX
extern "C" void EndAbortedStart(int signal)
{
    const RunTimeState& state = State();
    // An abort that no message came before is no fatal warning, and stays what it is.
    if (state.abortLineSize == 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    if (::write(STDERR_FILENO, state.abortLine.data(), state.abortLineSize) < 0) {
        // Nothing is left to say it with.
    }
    ::_exit(255);
}
#endif

// While the application is created, Qt aborts the process after a warning that
// QT_FATAL_WARNINGS makes fatal (or a critical message, QT_FATAL_CRITICALS),
// and the message that says why has been held back: the abort instead writes
// that message's line and ends the start as a failed one. Without either
// variable no warning is fatal, and nothing is needed.
class AbortEndsStart
{
  public:
    AbortEndsStart()
    {
#ifdef Q_OS_UNIX
        if (!qEnvironmentVariableIsSet("QT_FATAL_WARNINGS") &&
            !qEnvironmentVariableIsSet("QT_FATAL_CRITICALS")) {
            return;
        }
        struct sigaction action = {};
        action.sa_handler = EndAbortedStart;
        sigemptyset(&action.sa_mask);
        active_ = ::sigaction(SIGABRT, &action, &previous_) == 0;
        State().abortLineWanted = active_;
#endif
    }
    AbortEndsStart(const AbortEndsStart&) = delete;
    AbortEndsStart& operator=(const AbortEndsStart&) = delete;
    ~AbortEndsStart()
    {
#ifdef Q_OS_UNIX
        if (active_) {
            ::sigaction(SIGABRT, &previous_, nullptr);
            State().abortLineWanted = false;
        }
#endif
    }

  private:
#ifdef Q_OS_UNIX
    struct sigaction previous_ = {};
    bool active_ = false;
#endif
};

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

// Whether XDG_RUNTIME_DIR names a runtime directory Qt takes: one of the user's
// own that only the user may enter, as the XDG base directory rules ask.
bool UsableRuntimeDirectory()
{
#ifdef Q_OS_UNIX
    const QByteArray named = qgetenv("XDG_RUNTIME_DIR");
    struct stat info;
    return !named.isEmpty() && ::stat(named.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
#else
    return true;
#endif
}

// While the application is created, Qt's platform theme looks for a sandbox's
// marker file in the runtime directory; where XDG_RUNTIME_DIR names none it can
// use, Qt falls back on <temporary folder>/runtime-<user>, and creates it. The
// temporary folder is then named by /dev/null meanwhile, which every system has
// and under which nothing can be made, so Qt goes without a runtime directory
// and XDG_RUNTIME_DIR stays as the user set it. TMPDIR is restored once Qt has
// started.
class NoRuntimeDirectoryMade
{
  public:
    NoRuntimeDirectoryMade()
        : active_(!UsableRuntimeDirectory()), tmpdirWasSet_(qEnvironmentVariableIsSet("TMPDIR")),
          tmpdir_(qgetenv("TMPDIR"))
    {
        if (active_) {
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
        if (tmpdirWasSet_) {
            qputenv("TMPDIR", tmpdir_);
        } else {
            qunsetenv("TMPDIR");
        }
    }

  private:
    bool active_;
    bool tmpdirWasSet_;
    QByteArray tmpdir_;
};

// Qt reads LANGUAGE when it first asks for the system's languages; a list past
// what anyone names only slows the start (see kLanguagesKept).
void BoundLanguageList()
{
    if (const auto bounded = BoundedLanguageList(qgetenv("LANGUAGE"))) {
        qputenv("LANGUAGE", *bounded);
    }
}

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
    BoundLanguageList();
    QCoreApplication::setApplicationVersion(QStringLiteral(ONDEL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("The Ondel developers"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("ondel.org"));
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ondel.Ondel"));
    CommandLine line = ReadCommandLine(argv);
    switch (line.outcome) {
    case CommandLineOutcome::Answered:
        std::exit(0);
    case CommandLineOutcome::Refused:
        return 0;
    case CommandLineOutcome::Start:
        break;
    }
    if (!line.platform) {
        if (const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
            !named.isEmpty() && !NamesAPlatform(named)) {
            ReportError(CannotStart(
                QStringLiteral("QT_QPA_PLATFORM %1 names no platform plugin").arg(Quoted(named))));
            return 0;
        }
    }
    const QString missing = MissingDisplay(line);
    if (!missing.isEmpty()) {
        ReportError(QStringLiteral("cannot start the user interface: no display (%1 is not set)")
                        .arg(missing));
        return 0;
    }
    if (const auto problem = ScaleEnvironmentProblem(ScaleEnvironment::FromProcess())) {
        ReportError(QStringLiteral("cannot start the user interface: %1").arg(*problem));
        return 0;
    }
    state.qtArguments = std::move(line.qtArguments);
    state.argc = static_cast<int>(state.qtArguments.size()) - 1;
    KeepAbsentBusOff();
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    {
        const AbortEndsStart abortEndsStart;
        const NoRuntimeDirectoryMade noRuntimeDirectory;
        state.app = std::make_unique<QApplication>(state.argc, state.qtArguments.data());
    }
    qInstallMessageHandler(previous);
    // A platform may start with no screen at all (linuxfb without a frame
    // buffer), and every window would then be sized against a screen that is not there.
    if (!QGuiApplication::primaryScreen()) {
        const QString& cause = state.heldStartupMessage;
        ReportError(CannotStart(cause.isEmpty()
                                    ? QStringLiteral("no screen")
                                    : QStringLiteral("no screen (%1)").arg(QtMessageLine(cause))));
        // Left to the process's end like every application (see State): the
        // frame-buffer platform's input handlers are not handed back when it is destroyed.
        return 0;
    }
    state.heldStartupMessage.clear();
    state.windowGeometryPending = line.windowGeometry;
    if (line.styleSheet) {
        state.app->setStyleSheet(*line.styleSheet);
    }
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
