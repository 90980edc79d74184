#include <functional>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(ONDEL_PROGRAM);
const QString kFixtures = QStringLiteral(ONDEL_TEST_FIXTURES);
const QString kLayout = QStringLiteral(ONDEL_LAYOUT_FILE);

// The limits the loader states; a layout one past each must be refused.
constexpr int kControlLimit = 2000;
constexpr int kTextLimit = 1000;
constexpr qint64 kFileLimit = 1024 * 1024;

struct Outcome
{
    bool finished;
    int status;
    QString err;
};

// Runs a copy of the program from dir, where the case has put "Ondel.uir", with
// no display to open. A program still running after `patience` is ended and
// reported unfinished.
Outcome RunProgram(const QTemporaryDir& dir,
                   QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                   int patience = 20000)
{
    const QString program = dir.filePath("ondel");
    QFile::copy(kProgram, program);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(program, {});
    const bool finished = p.waitForFinished(patience);
    if (!finished) {
        p.kill();
        p.waitForFinished();
    } else {
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "crashed";
    }
    return {finished, p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

QByteArray ProcFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A display that no X server serves at this moment: no socket for it in the file
// system or in the abstract namespace, no lock file, and nothing on the TCP port
// that Xlib tries when there is no local socket. Any number a test names could be
// another program's server.
QString AbsentDisplay()
{
    const QByteArray sockets = ProcFile("/proc/net/unix");
    const QByteArray ports = ProcFile("/proc/net/tcp") + ProcFile("/proc/net/tcp6");
    for (int n = 100; n < 1000; ++n) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(n);
        const QByteArray port =
            ':' + QByteArray::number(6000 + n, 16).toUpper().rightJustified(4, '0') + ' ';
        if (!QFile::exists(QString::fromLatin1(socket)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !sockets.contains(socket + '\n') && !ports.contains(port)) {
            return QStringLiteral(":%1").arg(n);
        }
    }
    ADD_FAILURE() << "every display from :100 to :999 is in use";
    return {};
}

QByteArray ProgramLayoutText()
{
    QFile file(kLayout);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QJsonObject ProgramLayout()
{
    return QJsonDocument::fromJson(ProgramLayoutText()).object();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The program's layout with one panel's controls edited.
QByteArray EditPanel(int resource, const std::function<void(QJsonArray&)>& edit)
{
    QJsonObject top = ProgramLayout();
    QJsonArray panels = top["panels"].toArray();
    for (qsizetype i = 0; i < panels.size(); ++i) {
        QJsonObject panel = panels[i].toObject();
        if (panel["resource"].toInt() == resource) {
            QJsonArray controls = panel["controls"].toArray();
            edit(controls);
            panel["controls"] = controls;
            panels[i] = panel;
        }
    }
    top["panels"] = panels;
    return QJsonDocument(top).toJson();
}

// The program's layout with the control `id` of the calculator panel edited.
QByteArray EditCalcControl(int id, const std::function<void(QJsonObject&)>& edit)
{
    return EditPanel(2, [&](QJsonArray& controls) {
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QJsonObject c = controls[i].toObject();
            if (c["id"].toInt() == id) {
                edit(c);
                controls[i] = c;
            }
        }
    });
}

// The program's text with its first `from` replaced, for faults JSON writers
// cannot produce; the replacement must have happened.
QByteArray Replaced(const char* from, const char* to)
{
    const QByteArray text = ProgramLayoutText();
    const qsizetype at = text.indexOf(from);
    EXPECT_GE(at, 0) << "the program's layout no longer holds " << from;
    return QByteArray(text).replace(at, qstrlen(from), to);
}

// `count` text controls appended to the calculator panel, each in its own cell
// below the program's own.
QByteArray WithExtraControls(int count)
{
    return EditPanel(2, [count](QJsonArray& controls) {
        for (int i = 0; i < count; ++i) {
            controls.append(QJsonObject{{"id", 1000 + i},
                                        {"kind", "text"},
                                        {"label", "x"},
                                        {"row", 100 + i % 800},
                                        {"column", i / 800}});
        }
    });
}

int CalcControlCount()
{
    for (const auto& p : ProgramLayout()["panels"].toArray()) {
        if (p.toObject()["resource"].toInt() == 2) {
            return static_cast<int>(p.toObject()["controls"].toArray().size());
        }
    }
    return 0;
}

struct FaultCase
{
    const char* name;
    // Puts "Ondel.uir" (or whatever stands in its place) into the folder.
    std::function<void(const QDir& dir)> make;
    // A pattern the one line must match after "ondel: <folder>/Ondel.uir".
    const char* says;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

void PutLayout(const QDir& dir, const QByteArray& bytes)
{
    Write(dir.filePath("Ondel.uir"), bytes);
}

std::function<void(const QDir&)> Layout(std::function<QByteArray()> bytes)
{
    return [bytes](const QDir& dir) { PutLayout(dir, bytes()); };
}

std::function<void(const QDir&)> Fixture(const char* name)
{
    return [name](const QDir& dir) {
        QFile::copy(kFixtures + u'/' + QString::fromUtf8(name), dir.filePath("Ondel.uir"));
    };
}

std::function<void(const QDir&)> Colour(const char* colour)
{
    return Layout([colour] {
        return EditCalcControl(22, [colour](QJsonObject& c) { c["colour"] = colour; });
    });
}

const FaultCase kFaultCases[] = {
    {"directory", [](const QDir& dir) { dir.mkdir("Ondel.uir"); },
     R"(: is a directory, not a layout file$)"},
    {"fifo",
     [](const QDir& dir) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("Ondel.uir")).constData(), 0600), 0);
     },
     R"(: is a FIFO, not a layout file$)"},
    {"link_to_dev_zero",
     [](const QDir& dir) { QFile::link("/dev/zero", dir.filePath("Ondel.uir")); },
     R"(: is a character device, not a layout file$)"},
    {"link_to_dev_urandom",
     [](const QDir& dir) { QFile::link("/dev/urandom", dir.filePath("Ondel.uir")); },
     R"(: is a character device, not a layout file$)"},
    {"sparse_100_GB",
     [](const QDir& dir) {
         QFile file(dir.filePath("Ondel.uir"));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(100LL * 1024 * 1024 * 1024));
     },
     R"(: is 107374182400 bytes, more than the limit of 1048576 bytes$)"},
    {"one_byte_over_the_size_limit", Layout([] {
         return ProgramLayoutText() + QByteArray(kFileLimit + 1 - ProgramLayoutText().size(), ' ');
     }),
     R"(: is 1048577 bytes, more than the limit of 1048576 bytes$)"},
    {"not_json", Fixture("not-json.uir"), R"(:1:2: syntax error: illegal value$)"},
    {"syntax_error", Fixture("syntax-error.uir"), R"(:4:70: syntax error: unterminated object$)"},
    {"duplicate_callback_key", Layout([] {
         return Replaced(R"("callback": "Calculate")",
                         R"("callback": "Calculate", "callback": "QuitCallback")");
     }),
     R"(:\d+:\d+: duplicate key "callback"$)"},
    {"duplicate_id_key",
     Layout([] { return Replaced(R"({"id": 22,)", R"({"id": 22, "id": 99,)"); }),
     R"(:\d+:\d+: duplicate key "id"$)"},
    {"duplicate_panels_key",
     Layout([] { return Replaced(R"("comment":)", R"("panels": [], "comment":)"); }),
     R"(:\d+:\d+: duplicate key "panels"$)"},
    {"colour_negative", Colour("#-00001"),
     R"(: panel 2, control \d+ \(id 22\): "colour" must be a colour written #RRGGBB$)"},
    {"colour_with_space", Colour("# FFFFF"),
     R"(: panel 2, control \d+ \(id 22\): "colour" must be a colour written #RRGGBB$)"},
    {"colour_with_plus", Colour("#+FFFFF"),
     R"(: panel 2, control \d+ \(id 22\): "colour" must be a colour written #RRGGBB$)"},
    {"colour_with_0x", Colour("#0x00FF"),
     R"(: panel 2, control \d+ \(id 22\): "colour" must be a colour written #RRGGBB$)"},
    {"repeated_indicator_state", Layout([] {
         return EditCalcControl(22, [](QJsonObject& c) {
             QJsonArray states = c["states"].toArray();
             states.append(states[0]);
             c["states"] = states;
         });
     }),
     R"(: panel 2, control \d+ \(id 22\): state \d+ repeats the colour of an earlier state$)"},
    {"no_chart_panel", Layout([] {
         QJsonObject top = ProgramLayout();
         QJsonArray panels;
         for (const auto& p : top["panels"].toArray()) {
             if (p.toObject()["resource"].toInt() != 1) {
                 panels.append(p);
             }
         }
         top["panels"] = panels;
         return QJsonDocument(top).toJson();
     }),
     R"(: has no panel 1$)"},
    {"unknown_callback", Layout([] {
         return EditCalcControl(23, [](QJsonObject& c) { c["callback"] = "NoSuchCallback"; });
     }),
     R"(: panel 2, control \d+ \(id 23\): unknown callback "NoSuchCallback"$)"},
    {"unknown_kind",
     Layout([] { return EditCalcControl(5, [](QJsonObject& c) { c["kind"] = "slider"; }); }),
     R"(: panel 2, control \d+ \(id 5\): unknown control kind "slider"$)"},
    {"initial_value_out_of_range",
     Layout([] { return EditCalcControl(5, [](QJsonObject& c) { c["maximum"] = 0.5; }); }),
     R"(: panel 2, control \d+ \(id 5\): initial value 1 is outside its range -1e\+300 to 0.5$)"},
    {"duplicate_control_id",
     Layout([] { return EditCalcControl(24, [](QJsonObject& c) { c["id"] = 23; }); }),
     R"(: panel 2: duplicate control id 23$)"},
    {"thirty_thousand_controls", Layout([] { return WithExtraControls(30000); }),
     R"(: is \d+ bytes, more than the limit of 1048576 bytes$)"},
    {"one_control_over_the_limit",
     Layout([] { return WithExtraControls(kControlLimit + 1 - CalcControlCount()); }),
     R"(: panel 2: has 2001 controls, more than the limit of 2000$)"},
    {"label_over_the_limit", Layout([] {
         return EditCalcControl(23,
                                [](QJsonObject& c) { c["label"] = QString(kTextLimit + 1, u'x'); });
     }),
     R"(: panel 2, control \d+ \(id 23\): "label" is longer than 1000 characters$)"},
    {"factors_over_the_limit", Layout([] {
         return EditCalcControl(14, [](QJsonObject& c) {
             QJsonArray factors;
             for (int i = 0; i < 1001; ++i) {
                 factors.append(QJsonObject{{"label", "x"}, {"value", i}});
             }
             c["factors"] = factors;
         });
     }),
     R"(: panel 2, control \d+ \(id 14\): lists more than 1000 factors$)"},
    {"row_past_the_grid",
     Layout([] { return EditCalcControl(23, [](QJsonObject& c) { c["row"] = 1000; }); }),
     R"(: panel 2, control \d+ \(id 23\): "row" must be a whole number from 0 to 999$)"},
    {"status_lamp_removed", Layout([] {
         return EditPanel(2, [](QJsonArray& controls) {
             for (qsizetype i = 0; i < controls.size(); ++i) {
                 if (controls[i].toObject()["id"].toInt() == 22) {
                     controls.removeAt(i);
                 }
             }
         });
     }),
     R"(: panel 2: has no control 22 of kind "indicator", which the program needs$)"},
    {"status_lamp_made_a_number_input", Layout([] {
         return EditCalcControl(22, [](QJsonObject& c) {
             c = QJsonObject{{"id", 22},
                             {"kind", "number"},
                             {"label", c["label"]},
                             {"row", c["row"]},
                             {"column", c["column"]}};
         });
     }),
     R"(: panel 2, control \d+ \(id 22\): is of kind "number"; the program needs kind "indicator" here$)"},
    {"resistance_made_a_readout", Layout([] {
         return EditCalcControl(5, [](QJsonObject& c) {
             c = QJsonObject{{"id", 5},
                             {"kind", "readout"},
                             {"label", c["label"]},
                             {"row", c["row"]},
                             {"column", c["column"]}};
         });
     }),
     R"(: panel 2, control \d+ \(id 5\): is of kind "readout"; the program needs kind "number" here$)"},
    {"calculate_hidden",
     Layout([] { return EditCalcControl(23, [](QJsonObject& c) { c["hidden"] = true; }); }),
     R"(: panel 2: has no shown command bound to "Calculate", which the program needs to be usable$)"},
    {"calculate_bound_to_an_input",
     Layout([] { return EditCalcControl(5, [](QJsonObject& c) { c["callback"] = "Calculate"; }); }),
     R"(: panel 2, control \d+ \(id 5\): callback "Calculate" cannot be bound to kind "number", which does not raise its events; it takes kind "command"$)"},
    {"every_control_in_one_cell", Layout([] {
         return EditPanel(2, [](QJsonArray& controls) {
             for (qsizetype i = 0; i < controls.size(); ++i) {
                 QJsonObject c = controls[i].toObject();
                 c["row"] = 0;
                 c["column"] = 0;
                 c.remove("rowSpan");
                 c.remove("columnSpan");
                 controls[i] = c;
             }
         });
     }),
     R"(: panel 2, control 2 \(id \d+\): shares grid cells with control 1 \(id \d+\), and both are shown$)"},
    {"command_over_a_readout", Layout([] {
         QJsonObject readout;
         for (const auto& p : ProgramLayout()["panels"].toArray()) {
             for (const auto& c : p.toObject()["controls"].toArray()) {
                 if (p.toObject()["resource"].toInt() == 2 && c.toObject()["id"].toInt() == 19) {
                     readout = c.toObject();
                 }
             }
         }
         return EditCalcControl(25, [&](QJsonObject& c) {
             c["row"] = readout["row"];
             c["column"] = readout["column"];
         });
     }),
     R"(: panel 2, control \d+ \(id 25\): shares grid cells with control \d+ \(id 19\), and both are shown$)"},
};

class BadLayout : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(BadLayout, EndsWithMinusOneAndOneLineNamingFileAndFault)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GetParam().make(QDir(dir.path()));
    const Outcome run = RunProgram(dir);
    ASSERT_TRUE(run.finished) << "the program did not end";
    EXPECT_EQ(run.status, 255);
    ASSERT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    const QRegularExpression expected(
        QStringLiteral("^ondel: %1%2\n$")
            .arg(QRegularExpression::escape(QDir(dir.path()).filePath("Ondel.uir")),
                 QString::fromUtf8(GetParam().says)));
    EXPECT_TRUE(expected.match(run.err).hasMatch())
        << "got: " << run.err.toStdString() << "wanted: " << expected.pattern().toStdString();
}

INSTANTIATE_TEST_SUITE_P(ProgramBinary, BadLayout, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The program stays up, with nothing of its own on standard error, until it is ended.
void ExpectRuns(const QTemporaryDir& dir)
{
    const Outcome run = RunProgram(dir, QProcessEnvironment::systemEnvironment(), 5000);
    EXPECT_FALSE(run.finished) << "ended with " << run.status << ": " << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("ondel:")) << run.err.toStdString();
}

TEST(ProgramBinary, RunsWithAsManyControlsAsAllowed)
{
    QTemporaryDir dir;
    PutLayout(QDir(dir.path()), WithExtraControls(kControlLimit - CalcControlCount()));
    ExpectRuns(dir);
}

TEST(ProgramBinary, RunsWithControlsOfTheUsersOwn)
{
    QTemporaryDir dir;
    PutLayout(
        QDir(dir.path()), EditPanel(2, [](QJsonArray& controls) {
            controls.append(QJsonObject{
                {"id", 500}, {"kind", "text"}, {"label", "My note"}, {"row", 40}, {"column", 0}});
            controls.append(QJsonObject{{"id", 501},
                                        {"kind", "readout"},
                                        {"label", "Spare"},
                                        {"row", 41},
                                        {"column", 0},
                                        {"callback", "QMsg"}});
        }));
    ExpectRuns(dir);
}

TEST(ProgramBinary, UnreadableLayoutEndsWithMinusOneAndOneLine)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads any file";
    }
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Ondel.uir");
    PutLayout(QDir(dir.path()), ProgramLayoutText());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    const Outcome run = RunProgram(dir);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.err, QStringLiteral("ondel: %1: cannot read: Permission denied\n").arg(path));
}

TEST(ProgramBinary, UnusableScaleFactorEndsWithMinusOneAndOneLine)
{
    for (const char* factor : {"0", "nan", "-1", "1e9"}) {
        QTemporaryDir dir;
        PutLayout(QDir(dir.path()), ProgramLayoutText());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", factor);
        const Outcome run = RunProgram(dir, env);
        ASSERT_TRUE(run.finished) << factor;
        EXPECT_EQ(run.status, 255) << factor;
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(
            QStringLiteral("ondel: cannot start the user interface: QT_SCALE_FACTOR is \"%1\"")
                .arg(factor)))
            << run.err.toStdString();
    }
}

TEST(ProgramBinary, NoDisplayEndsWithMinusOneAndOneLine)
{
    struct Case
    {
        const char* platform;
        QString display;
        const char* says;
    };
    // Unset, set to a server that does not exist, and X11 named with no server.
    for (const Case& c : {Case{nullptr, {}, "no display (DISPLAY is not set)"},
                          Case{nullptr, AbsentDisplay(), "cannot start the user interface"},
                          Case{"xcb", {}, "no display (DISPLAY is not set)"},
                          Case{"wayland", {}, "no display (WAYLAND_DISPLAY is not set)"}}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.remove("DISPLAY");
        if (c.platform) {
            env.insert("QT_QPA_PLATFORM", c.platform);
        }
        if (!c.display.isNull()) {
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
