#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(ONDEL_PROGRAM);

struct Ended
{
    int status;
    QString out;
    QString err;
};

// Runs a copy of the program, without its layout, with `arguments` and no
// display of any kind. One still running after 20 s is ended and reported with
// status -1: it would be waiting for events with a window open.
Ended RunWithArguments(const QStringList& arguments)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("ondel"));
    QFile::copy(kProgram, program);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(variable));
    }
    QProcess p;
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
}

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
            "ArgumentAfterDoubleDash", {QStringLiteral("--"), QStringLiteral("-v")}, "\"-v\""}),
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
    ::testing::Values(AnswerCase{"Platform",
                                 {QStringLiteral("-platform"), QStringLiteral("offscreen")}},
                      AnswerCase{"PlatformWithTwoDashes",
                                 {QStringLiteral("--platform"), QStringLiteral("offscreen")}},
                      AnswerCase{"StyleAndReverse",
                                 {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                  QStringLiteral("-style"), QStringLiteral("fusion"),
                                  QStringLiteral("-reverse")}},
                      AnswerCase{"JoinedStyleSheet",
                                 {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                  QStringLiteral("-stylesheet=none.qss")}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
