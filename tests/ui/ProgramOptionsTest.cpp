#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(ONDEL_PROGRAM);
const QString kLayout = QStringLiteral(ONDEL_LAYOUT_FILE);
const QString kFixtures = QStringLiteral(ONDEL_TEST_FIXTURES);
// The offscreen platform on a screen of 1366 × 768, the commonest laptop's.
const QString kOffscreen =
    QStringLiteral("offscreen:configfile=" ONDEL_TEST_SCREENS "/screen-1366x768.json");
const QSize kScreen(1366, 768);

struct Ended
{
    int status;
    QString out;
    QString err;
};

// The environment with no display of any kind.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(variable));
    }
    return env;
}

// Runs a copy of the program, without its layout, with `arguments` and no
// display of any kind, after `setUp` has changed the environment or the process.
// One still running after 20 s is ended and reported with status -1: it would be
// waiting for events with a window open.
Ended RunWithArguments(const QStringList& arguments,
                       const std::function<void(QProcessEnvironment&, QProcess&)>& setUp = {})
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("ondel"));
    QFile::copy(kProgram, program);
    QProcessEnvironment env = WithoutDisplay();
    QProcess p;
    if (setUp) {
        setUp(env, p);
    }
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(program, arguments);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "crashed";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

struct AnswerCase
{
    const char* name;
    QStringList arguments;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class VersionOption : public ::testing::TestWithParam<AnswerCase>
{
};

// Without a display and whatever Qt options come with it, the version is one
// line on standard output and the program ends at once.
TEST_P(VersionOption, PrintsTheProjectVersionWithoutADisplay)
{
    const Ended run = RunWithArguments(GetParam().arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("ondel " ONDEL_VERSION "\n"));
    EXPECT_EQ(run.err, QString());
}

INSTANTIATE_TEST_SUITE_P(ProgramOptions, VersionOption,
                         ::testing::Values(AnswerCase{"Long", {QStringLiteral("--version")}},
                                           AnswerCase{"Short", {QStringLiteral("-v")}},
                                           AnswerCase{"AfterAQtOption",
                                                      {QStringLiteral("-platform"),
                                                       QStringLiteral("xcb"),
                                                       QStringLiteral("--version")}}),
                         [](const auto& info) { return std::string(info.param.name); });

class HelpOption : public ::testing::TestWithParam<AnswerCase>
{
};

TEST_P(HelpOption, ListsTheOptionsQtsAndTheEnvironmentWithoutADisplay)
{
    const Ended run = RunWithArguments(GetParam().arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: ondel [option]...\n")))
        << run.out.toStdString();
    for (const char* mention :
         {"-h, --help", "-v, --version", "-platform name", "-style name", "-stylesheet file",
          "-display name", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DISPLAY"}) {
        EXPECT_TRUE(run.out.contains(QLatin1StringView(mention))) << mention;
    }
    // Accepted, but the program sets its windows' places and titles itself.
    for (const char* hidden : {"-qwindowgeometry", "-qwindowtitle", "-nograb"}) {
        EXPECT_FALSE(run.out.contains(QLatin1StringView(hidden))) << hidden;
    }
}

INSTANTIATE_TEST_SUITE_P(ProgramOptions, HelpOption,
                         ::testing::Values(AnswerCase{"Long", {QStringLiteral("--help")}},
                                           AnswerCase{"Short", {QStringLiteral("-h")}},
                                           AnswerCase{"BeforeAStrayArgument",
                                                      {QStringLiteral("--help"),
                                                       QStringLiteral("file.txt")}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase
{
    const char* name;
    QStringList arguments;
    // What the one line must say of the argument.
    const char* says;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedArguments : public ::testing::TestWithParam<RefusalCase>
{
};

// Refused before a display is looked for: the one line names the argument and
// the help, never the missing display, and nothing goes to standard output.
TEST_P(RefusedArguments, EndTheStartWithOneLineAnd255)
{
    const RefusalCase& c = GetParam();
    const Ended run = RunWithArguments(c.arguments);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("ondel: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1StringView(c.says))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("ondel --help"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("display"))) << run.err.toStdString();
    // What was typed is shortened, however long.
    EXPECT_LT(run.err.size(), 300) << run.err.toStdString();
}

const QString kLongValue(131000, u'a');
const QString kLongValueShortened = QString(60, u'a') + QStringLiteral("…");

INSTANTIATE_TEST_SUITE_P(
    ProgramOptions, RefusedArguments,
    ::testing::Values(
        RefusalCase{"UnknownLongOption", {QStringLiteral("--bogus-option")}, "\"--bogus-option\""},
        RefusalCase{"UnknownShortOption", {QStringLiteral("-x")}, "\"-x\""},
        RefusalCase{"StrayArgument", {QStringLiteral("somefile.txt")}, "\"somefile.txt\""},
        RefusalCase{"StrayAfterQtOption",
                    {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("a")},
                    "\"a\""},
        RefusalCase{"QtOptionWithoutItsValue", {QStringLiteral("-platform")}, "-platform"},
        RefusalCase{"QtOptionWithAJoinedValue",
                    {QStringLiteral("-platform=offscreen")},
                    "\"-platform offscreen\""},
        RefusalCase{"VersionWithAValue", {QStringLiteral("--version=2")}, "--version"},
        RefusalCase{
            "ArgumentAfterDoubleDash", {QStringLiteral("--"), QStringLiteral("-v")}, "\"-v\""},
        // The parser reads "---help" as "-help": the line names what was typed.
        RefusalCase{"HelpWithThreeDashes", {QStringLiteral("---help")}, "\"---help\""},
        RefusalCase{"VersionWithFourDashes", {QStringLiteral("----version")}, "\"----version\""},
        RefusalCase{"EmptyPlatform",
                    {QStringLiteral("-platform"), QString()},
                    "-platform \"\": names no platform plugin"},
        RefusalCase{"PlatformListOfNoName",
                    {QStringLiteral("--platform"), QStringLiteral(";:size=2")},
                    "--platform \";:size=2\": names no platform plugin"},
        RefusalCase{"LongJoinedValue",
                    {QStringLiteral("-platform=") + kLongValue},
                    "\": Qt takes the value after a space, as in \"-platform aaaa"}),
    [](const auto& info) { return std::string(info.param.name); });

class QtOptions : public ::testing::TestWithParam<AnswerCase>
{
};

// Qt takes its own options out of the command line: the start gets past them
// and the platform they name, and stops only at the missing layout.
TEST_P(QtOptions, AreTakenByQtAndTheStartGoesOn)
{
    const Ended run = RunWithArguments(GetParam().arguments);
    EXPECT_EQ(run.status, 255);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Ondel.uir: not found"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("ondel --help"))) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ProgramOptions, QtOptions,
    ::testing::Values(
        AnswerCase{"Platform", {QStringLiteral("-platform"), QStringLiteral("offscreen")}},
        AnswerCase{"PlatformWithTwoDashes",
                   {QStringLiteral("--platform"), QStringLiteral("offscreen")}},
        AnswerCase{"StyleAndReverse",
                   {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                    QStringLiteral("-style"), QStringLiteral("fusion"),
                    QStringLiteral("-reverse")}},
        AnswerCase{"JoinedStyleSheet",
                   {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                    QStringLiteral("-stylesheet=" ONDEL_TEST_FIXTURES "/tall-labels.qss")}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LostAnswerCase
{
    const char* name;
    const char* option;
    // Standard output: /dev/full, or closed where null.
    const char* output;
    int error;
};

void PrintTo(const LostAnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class LostAnswer : public ::testing::TestWithParam<LostAnswerCase>
{
};

// An answer that never reached standard output is not a success.
TEST_P(LostAnswer, IsAWriteErrorWithStatus255)
{
    const LostAnswerCase& c = GetParam();
    const Ended run =
        RunWithArguments({QString::fromLatin1(c.option)}, [&c](QProcessEnvironment&, QProcess& p) {
            if (c.output) {
                p.setStandardOutputFile(QString::fromLatin1(c.output));
            } else {
                p.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
            }
        });
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.err, QStringLiteral("ondel: write error: %1\n")
                           .arg(QString::fromLocal8Bit(std::strerror(c.error))));
}

INSTANTIATE_TEST_SUITE_P(
    ProgramOptions, LostAnswer,
    ::testing::Values(LostAnswerCase{"HelpOnAFullDevice", "--help", "/dev/full", ENOSPC},
                      LostAnswerCase{"VersionOnAFullDevice", "--version", "/dev/full", ENOSPC},
                      LostAnswerCase{"HelpWithOutputClosed", "-h", nullptr, EBADF},
                      LostAnswerCase{"VersionWithOutputClosed", "-v", nullptr, EBADF}),
    [](const auto& info) { return std::string(info.param.name); });

struct StyleSheetCase
{
    const char* name;
    // Makes the file in the folder given and returns its path.
    std::function<QString(const QDir&)> file;
    const char* says;
};

void PrintTo(const StyleSheetCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnusableStyleSheet : public ::testing::TestWithParam<StyleSheetCase>
{
};

// The program reads the style sheet itself, before a display is looked for: a
// file that is not a regular one of at most a mebibyte is refused at once.
TEST_P(UnusableStyleSheet, EndsTheStartWithOneLineNamingIt)
{
    const StyleSheetCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = c.file(QDir(dir.path()));
    for (const QStringList& typed : {QStringList{QStringLiteral("-stylesheet"), path},
                                     QStringList{QStringLiteral("--stylesheet=") + path}}) {
        const QString option = typed.first().section(u'=', 0, 0);
        const Ended run = RunWithArguments(typed);
        EXPECT_EQ(run.status, 255) << option.toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(
            run.err,
            QStringLiteral("ondel: %1 \"%2\": %3\n").arg(option, path, QString::fromUtf8(c.says)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ProgramOptions, UnusableStyleSheet,
    ::testing::Values(
        StyleSheetCase{"Zeros", [](const QDir&) { return QStringLiteral("/dev/zero"); },
                       "is a character device, not a style sheet"},
        StyleSheetCase{"Fifo",
                       [](const QDir& d) {
                           const QString path = d.filePath(QStringLiteral("sheet.qss"));
                           EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                           return path;
                       },
                       "is a FIFO, not a style sheet"},
        StyleSheetCase{"Folder", [](const QDir& d) { return d.path(); },
                       "is a directory, not a style sheet"},
        StyleSheetCase{"Missing",
                       [](const QDir& d) { return d.filePath(QStringLiteral("none.qss")); },
                       "cannot read: No such file or directory"},
        StyleSheetCase{"PastTheLimit",
                       [](const QDir& d) {
                           QFile file(d.filePath(QStringLiteral("large.qss")));
                           EXPECT_TRUE(file.open(QIODevice::WriteOnly) &&
                                       file.resize(1024 * 1024 + 1));
                           return file.fileName();
                       },
                       "is 1048577 bytes, more than the limit of 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a copy of the program beside its layout on the offscreen platform until
// its first window is first drawn and flushed to the screen, and returns that
// window's size: nothing where the program ended first, with how it ended.
std::optional<QSize> FirstDrawnSize(const QStringList& arguments,
                                    const std::function<void(QProcessEnvironment&)>& edit = {})
{
    QTemporaryDir dir;
    QFile::copy(kProgram, dir.filePath(QStringLiteral("ondel")));
    QFile::copy(kLayout, dir.filePath(QStringLiteral("Ondel.uir")));
    QProcessEnvironment env = WithoutDisplay();
    // Qt says in its painting log which region of a window it flushes to the screen.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting.info=true"));
    if (edit) {
        edit(env);
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.setReadChannel(QProcess::StandardError);
    p.start(dir.filePath(QStringLiteral("ondel")),
            QStringList{QStringLiteral("-platform"), kOffscreen} + arguments);
    static const QRegularExpression kFlush(
        QStringLiteral("^qt.widgets.painting: Flushing top level QRegion\\(0,0 (\\d+)x(\\d+)\\)"));
    QString unlogged;
    const QDeadlineTimer deadline(20000);
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (!p.canReadLine() && !p.waitForReadyRead(int(deadline.remainingTime()))) {
            continue;
        }
        while (p.canReadLine()) {
            const QString line = QString::fromUtf8(p.readLine());
            if (const auto flushed = kFlush.match(line); flushed.hasMatch()) {
                p.kill();
                p.waitForFinished();
                return QSize(flushed.captured(1).toInt(), flushed.captured(2).toInt());
            }
            if (!line.startsWith(QStringLiteral("qt.widgets.painting:"))) {
                unlogged += line;
            }
        }
    }
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "no window drawn; the program "
                  << (p.exitStatus() == QProcess::CrashExit ? "crashed" : "ended")
                  << " with status " << p.exitCode() << " and said: "
                  << (unlogged + QString::fromUtf8(p.readAll())).left(2000).toStdString();
    return std::nullopt;
}

// Qt gives the first window the size -qwindowgeometry asks for; one past the
// screen would be a window no backing store can be made for.
TEST(WindowGeometry, PastTheScreenIsBoundedToItWithinItIsTaken)
{
    struct Case
    {
        const char* geometry;
        std::optional<QSize> exactly;
    };
    for (const Case& c :
         {Case{"99999x99999", std::nullopt}, Case{"2147483647x2147483647", std::nullopt},
          Case{"99999x99999+40-40", std::nullopt}, Case{"900x600", QSize(900, 600)}}) {
        SCOPED_TRACE(c.geometry);
        for (const char* option : {"-qwindowgeometry", "--qwindowgeometry"}) {
            const auto drawn =
                FirstDrawnSize({QString::fromLatin1(option), QString::fromLatin1(c.geometry)});
            ASSERT_TRUE(drawn) << option;
            if (c.exactly) {
                EXPECT_EQ(*drawn, *c.exactly) << option;
            } else {
                EXPECT_TRUE(drawn->width() <= kScreen.width() &&
                            drawn->height() <= kScreen.height())
                    << option << ": " << drawn->width() << "x" << drawn->height();
            }
        }
    }
}

TEST(StyleSheet, ReadByTheProgramIsAppliedAsQtWouldApplyIt)
{
    const auto plain = FirstDrawnSize({});
    const QString sheet = kFixtures + QStringLiteral("/tall-labels.qss");
    const auto styled = FirstDrawnSize({QStringLiteral("-stylesheet"), sheet});
    const auto joined = FirstDrawnSize({QStringLiteral("--stylesheet=") + sheet});
    ASSERT_TRUE(plain && styled && joined);
    // Labels a hundred pixels high make the calculator taller than it is.
    EXPECT_GT(styled->height(), plain->height());
    EXPECT_EQ(*joined, *styled);
}

TEST(StyleSheet, OfExactlyTheLimitIsTaken)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("limit.qss")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray rule = "QLabel { min-height: 100px; }\n";
    ASSERT_TRUE(file.write(rule + QByteArray(1024 * 1024 - rule.size(), ' ')) == 1024 * 1024);
    file.close();
    const auto plain = FirstDrawnSize({});
    const auto styled = FirstDrawnSize({QStringLiteral("-stylesheet"), file.fileName()});
    ASSERT_TRUE(plain && styled);
    EXPECT_GT(styled->height(), plain->height());
}

struct UnstartableCase
{
    const char* name;
    QStringList arguments;
    // QT_QPA_PLATFORM, where the case sets it.
    const char* platform;
    // What the one line must say.
    QString says;
};

void PrintTo(const UnstartableCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlatformThatCannotStart : public ::testing::TestWithParam<UnstartableCase>
{
};

// A platform that cannot start, or starts with no screen, ends the start with
// one line that names what was typed, quoted and shortened, and never advises
// reinstalling: nothing is wrong with the program.
TEST_P(PlatformThatCannotStart, EndsWithOneLineNamingWhatWasTyped)
{
    const UnstartableCase& c = GetParam();
    const Ended run = RunWithArguments(c.arguments, [&c](QProcessEnvironment& env, QProcess&) {
        if (c.platform) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromUtf8(c.platform));
        }
    });
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("ondel: cannot start the user interface: ")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("einstall"))) << run.err.toStdString();
    EXPECT_LT(run.err.size(), 300) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ProgramOptions, PlatformThatCannotStart,
    ::testing::Values(UnstartableCase{"FrameBufferWithNoDevice",
                                      {QStringLiteral("-platform"),
                                       QStringLiteral("linuxfb:fb=/nonexistent/fb0")},
                                      nullptr,
                                      QStringLiteral("no screen")},
                      UnstartableCase{"FrameBufferFromTheEnvironment",
                                      {},
                                      "linuxfb:fb=/nonexistent/fb0",
                                      QStringLiteral("no screen")},
                      UnstartableCase{"NewlineInPlatform",
                                      {QStringLiteral("-platform"), QStringLiteral("x\ny")},
                                      nullptr,
                                      QStringLiteral("plugin \"x\\u000ay\"")},
                      UnstartableCase{"LongPlatform",
                                      {QStringLiteral("-platform"), kLongValue},
                                      nullptr,
                                      u'"' + kLongValueShortened + u'"'},
                      UnstartableCase{"LongDisplay",
                                      {QStringLiteral("-platform"), QStringLiteral("xcb"),
                                       QStringLiteral("-display"), kLongValue},
                                      nullptr,
                                      QStringLiteral("display \"") + kLongValueShortened + u'"'},
                      UnstartableCase{
                          "PlatformListOfNoName",
                          {},
                          ";",
                          QStringLiteral("QT_QPA_PLATFORM \";\" names no platform plugin")}),
    [](const auto& info) { return std::string(info.param.name); });

// Unset, XDG_RUNTIME_DIR makes Qt warn as it starts; under QT_FATAL_WARNINGS
// Qt then aborts, and the warning it aborts for is the line the start ends with.
TEST(FatalWarnings, AnAbortOfQtsEndsWithTheWarningsLine)
{
    const Ended run =
        RunWithArguments({QStringLiteral("-platform"), QStringLiteral("offscreen")},
                         [](QProcessEnvironment& env, QProcess&) {
                             env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
                             env.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
                         });
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("ondel: cannot start the user interface: ")))
        << run.err.toStdString();
    // The variable is as the user left it, unset, and not named by anything the program chose.
    EXPECT_TRUE(run.err.contains(QStringLiteral("XDG_RUNTIME_DIR not set")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("QT_FATAL_WARNINGS"))) << run.err.toStdString();
}

// With a runtime directory of the user's own, Qt has nothing to warn of: the
// program starts even where every warning would be fatal.
TEST(FatalWarnings, AreNoneWhereTheRuntimeDirectoryIsUsable)
{
    QTemporaryDir runtime;
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    EXPECT_TRUE(FirstDrawnSize({}, [&runtime](QProcessEnvironment& env) {
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
    }));
}

// Where XDG_RUNTIME_DIR names no directory Qt can take, Qt falls back on one
// under the temporary folder, and makes it; the program writes no files, so
// none is made there, whatever XDG_RUNTIME_DIR names.
TEST(RuntimeDirectory, NoneIsMadeInTheTemporaryFolder)
{
    QTemporaryDir named;
    ASSERT_TRUE(named.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(named.path()).constData(), 0755), 0);
    const QString file = named.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    struct Case
    {
        const char* name;
        std::optional<QString> runtime;
    };
    for (const Case& c : {Case{"unset", std::nullopt}, Case{"open to others", named.path()},
                          Case{"a file", file}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        EXPECT_TRUE(FirstDrawnSize({}, [&](QProcessEnvironment& env) {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            if (c.runtime) {
                env.insert(QStringLiteral("XDG_RUNTIME_DIR"), *c.runtime);
            }
            env.insert(QStringLiteral("TMPDIR"), tmp.path());
        }));
        EXPECT_EQ(
            QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
}

} // namespace
