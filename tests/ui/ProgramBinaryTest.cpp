#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(ONDEL_PROGRAM);
const QString kFixtures = QStringLiteral(ONDEL_TEST_FIXTURES);

struct Outcome
{
    int status;
    QString err;
};

// Runs a copy of the program from its own folder, which holds `layout` as
// "Ondel.uir", with no display to open.
Outcome RunWithLayout(const QString& layout, const QTemporaryDir& dir)
{
    const QString program = dir.filePath("ondel");
    QFile::copy(kProgram, program);
    if (layout == "directory") {
        QDir(dir.path()).mkdir("Ondel.uir");
    } else {
        QFile::copy(kFixtures + u'/' + layout, dir.filePath("Ondel.uir"));
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(program, {});
    EXPECT_TRUE(p.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "crashed";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

TEST(ProgramBinary, BadLayoutEndsWithMinusOneAndOneLine)
{
    struct Case
    {
        const char* layout;
        const char* says;
    };
    const Case cases[] = {
        {"directory", "Ondel.uir: is a directory, not a layout file"},
        {"not-json.uir", "Ondel.uir:1:2: syntax error"},
        {"syntax-error.uir", "Ondel.uir:4:70: syntax error"},
        {"no-chart-panel.uir", "Ondel.uir: has no panel 1"},
        {"unknown-callback.uir", "unknown callback \"NoSuchCallback\""},
        {"duplicate-id.uir", "duplicate control id 5"},
        {"unknown-kind.uir", "unknown control kind \"slider\""},
        {"value-out-of-range.uir", "initial value 20 is outside its range"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const Outcome run = RunWithLayout(QString::fromUtf8(c.layout), dir);
        EXPECT_EQ(run.status, 255) << c.layout;
        EXPECT_EQ(run.err.count(u'\n'), 1) << c.layout << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("ondel: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
    }
}

TEST(ProgramBinary, NoDisplayEndsWithMinusOneAndOneLine)
{
    struct Case
    {
        const char* platform;
        const char* display;
        const char* says;
    };
    // Unset, set to a server that does not exist, and X11 named with no server.
    for (const Case c : {Case{nullptr, nullptr, "no display (DISPLAY is not set)"},
                         Case{nullptr, ":97", "cannot start the user interface"},
                         Case{"xcb", nullptr, "no display (DISPLAY is not set)"},
                         Case{"wayland", nullptr, "no display (WAYLAND_DISPLAY is not set)"}}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.remove("DISPLAY");
        if (c.platform) {
            env.insert("QT_QPA_PLATFORM", c.platform);
        }
        if (c.display) {
            env.insert("DISPLAY", c.display);
        }
        p.setProcessEnvironment(env);
        p.start(kProgram, {});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "crashed: " << err.toStdString();
        EXPECT_EQ(p.exitCode(), 255) << c.says;
        EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.says))) << err.toStdString();
    }
}

} // namespace
