#include <set>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QWhatsThis>

#include "AboutBox.h"
#include "ChartTraces.h"
#include "DesignFixture.h"
#include "FixedKeys.h"
#include "GraphKind.h"
#include "HelpWindow.h"
#include "NumberInputKind.h"
#include "Panel.h"

// The help each window opens on F1, held to what defines its keys: the layer's
// table of fixed keys, the layout's mnemonics and shortcuts, the graph's own
// keys and the chart's table of traces; What's This, and the About box.

namespace {

enum class Window { Calc, Chart, Design };

// The fixed keys that act in each window, and some that must not be listed there.
struct WindowKeys
{
    const char* name;
    Window window;
    int resource;
    std::vector<KeyAction> listed;
    std::vector<KeyAction> notListed;
};

void PrintTo(const WindowKeys& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<KeyAction> kEveryWindow{KeyAction::Help, KeyAction::WhatsThis, KeyAction::About,
                                          KeyAction::NextControl, KeyAction::CopyAll};

std::vector<KeyAction> With(std::vector<KeyAction> more)
{
    more.insert(more.end(), kEveryWindow.begin(), kEveryWindow.end());
    return more;
}

const WindowKeys kWindows[] = {
    // The calculator quits when closed, so Esc does not hide it.
    {"Calculator",
     Window::Calc,
     kCalcPanelResource,
     With({KeyAction::Copy, KeyAction::ResultHelp, KeyAction::DefaultCommand, KeyAction::UndoEdit}),
     {KeyAction::Close, KeyAction::CursorBack, KeyAction::FirstView}},
    {"Chart",
     Window::Chart,
     kChartPanelResource,
     With({KeyAction::Close, KeyAction::Copy, KeyAction::CursorBack, KeyAction::CursorOn,
           KeyAction::CursorPageBack, KeyAction::CursorPageOn, KeyAction::CursorFirst,
           KeyAction::CursorLast, KeyAction::ZoomIn, KeyAction::ZoomOut, KeyAction::FirstView}),
     {KeyAction::UndoEdit, KeyAction::DefaultCommand}},
    {"Design",
     Window::Design,
     kDesignPanelResource,
     With({KeyAction::Close, KeyAction::Copy, KeyAction::ResultHelp, KeyAction::UndoEdit}),
     {KeyAction::CursorBack, KeyAction::FirstView, KeyAction::DefaultCommand}},
};

// Whether the help's text has a row of the key and what it does.
bool HasRow(const QString& text, const QString& key, const QString& what)
{
    return text.contains(QRegularExpression(
        QStringLiteral("(^|\\n)%1\\s+%2")
            .arg(QRegularExpression::escape(key), QRegularExpression::escape(what))));
}

class HelpFixture : public DesignFixture
{
  protected:
    QWidget* Open(Window window)
    {
        if (window == Window::Chart) {
            QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(chartPanel)));
            return PanelWindow(chartPanel);
        }
        if (window == Window::Design) {
            PressDesign();
            return DesignWindow();
        }
        return CalcWindow();
    }

    static HelpWindow* PressF1(QWidget* window)
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        auto* help = window->findChild<HelpWindow*>();
        if (help) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        }
        return help;
    }
};

class HelpWindows : public HelpFixture, public ::testing::WithParamInterface<WindowKeys>
{
};

TEST_P(HelpWindows, F1ListsWhatTheWindowIsForAndEveryKeyActingThere)
{
    const WindowKeys& c = GetParam();
    HelpWindow* help = PressF1(Open(c.window));
    ASSERT_TRUE(help) << "F1 opened no help";
    EXPECT_TRUE(help->isVisible());
    const QString text = help->plainText();
    const PanelDesc& desc = *Layout().panel(c.resource);

    ASSERT_FALSE(desc.help.isEmpty());
    for (const QString& paragraph : desc.help.split(u'\n')) {
        EXPECT_TRUE(text.contains(paragraph)) << paragraph.toStdString();
    }
    for (KeyAction action : c.listed) {
        const FixedKey& key = FixedKeyOf(action);
        EXPECT_TRUE(HasRow(text, KeysText(action), QString::fromUtf8(key.what)))
            << key.keys << ": " << key.what << " not in\n"
            << text.toStdString();
    }
    for (KeyAction action : c.notListed) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(FixedKeyOf(action).what)))
            << FixedKeyOf(action).what;
    }
    // Every mnemonic of the layout's captions and commands, and every shortcut.
    int mnemonics = 0;
    for (const ControlDesc& control : desc.controls) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(control.label);
        if (!mnemonic.isEmpty()) {
            ++mnemonics;
            EXPECT_TRUE(text.contains(mnemonic.toString(QKeySequence::NativeText)))
                << control.label.toStdString();
        }
        if (const auto* command = control.as<CommandButtonKind>();
            command && !command->shortcut.isEmpty()) {
            EXPECT_TRUE(text.contains(command->shortcut)) << command->shortcut.toStdString();
        }
    }
    if (c.window != Window::Chart) {
        EXPECT_GT(mnemonics, 0);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("man ondel")));
    EXPECT_TRUE(text.contains(QStringLiteral("README")));
}

INSTANTIATE_TEST_SUITE_P(EachWindow, HelpWindows, ::testing::ValuesIn(kWindows));

class ChartHelp : public HelpFixture
{
};

class HelpPlace : public HelpFixture
{
};

// Where the screen has room, the help opens beside the calculator, clear of its inputs; shown
// again after the user moved it, it is where the user put it.
TEST_F(HelpPlace, OpensClearOfTheInputsAndComesBackWhereTheUserMovedIt)
{
    if (CalcWindow()->screen()->availableGeometry().width() < 1600) {
        GTEST_SKIP() << "the help beside the calculator needs a wider screen";
    }
    HelpWindow* help = PressF1(CalcWindow());
    ASSERT_TRUE(help);
    const auto* panel = dynamic_cast<const Panel*>(CalcWindow());
    ASSERT_TRUE(panel);
    const QRect frame = help->frameGeometry();
    for (const QRect& input : panel->entryRects()) {
        EXPECT_FALSE(frame.intersects(input)) << "over an input";
    }

    const QPoint moved = help->pos() + QPoint(40, 30);
    help->move(moved);
    QTest::keyClick(help, Qt::Key_Escape);
    ASSERT_FALSE(help->isVisible());
    ASSERT_EQ(PressF1(CalcWindow()), help);
    EXPECT_EQ(help->pos(), moved);
}

// The graph's own keys come from the layout and each optional trace's from the
// chart's table, with the trace's label: a trace added there is listed unasked.
TEST_F(ChartHelp, ListsTheGraphsKeysAndEachTraceShownOnRequest)
{
    HelpWindow* help = PressF1(Open(Window::Chart));
    ASSERT_TRUE(help);
    const QString text = help->plainText();
    const GraphKind* graph =
        Layout().panel(kChartPanelResource)->control(kChartGraph)->as<GraphKind>();
    ASSERT_TRUE(graph);
    for (const QString& key : graph->ownKeys()) {
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\n)%1\\s").arg(key))))
            << key.toStdString() << " not in\n"
            << text.toStdString();
    }
    int optional = 0;
    for (const ChartTrace& trace : ChartTraces()) {
        if (trace.key) {
            ++optional;
            EXPECT_TRUE(HasRow(text, QString::fromUtf8(trace.key),
                               QStringLiteral("Shows or hides the trace %1.").arg(trace.label)))
                << trace.key << " " << trace.label;
        }
    }
    EXPECT_GE(optional, 1);
    for (const MouseAction& mouse : MouseActions()) {
        if (mouse.scope == KeyScope::Graph) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(mouse.what))) << mouse.what;
        }
    }
}

// What's This on the chart names the graph's keys, each trace's among them, and
// leaves the window's keys to the window's help.
TEST_F(ChartHelp, WhatsThisOnTheGraphListsItsOwnKeys)
{
    auto* chart = static_cast<Panel*>(Open(Window::Chart));
    const QString text = chart->whatsThis(kChartGraph);
    EXPECT_TRUE(text.contains(KeysText(KeyAction::CursorBack))) << text.toStdString();
    EXPECT_TRUE(text.contains(KeysText(KeyAction::FirstView))) << text.toStdString();
    for (const ChartTrace& trace : ChartTraces()) {
        if (trace.key) {
            EXPECT_TRUE(text.contains(QStringLiteral("<b>%1</b>").arg(trace.key)))
                << trace.key << " not in " << text.toStdString();
        }
    }
    EXPECT_FALSE(text.contains(KeysText(KeyAction::Help))) << text.toStdString();
}

// Escape closes the help; F1 in it, as Ctrl+F1 anywhere, opens the About box,
// which its button also reaches.
TEST_F(ChartHelp, EscapeClosesItAndF1OrItsButtonGoOnToAbout)
{
    HelpWindow* help = PressF1(CalcWindow());
    ASSERT_TRUE(help);
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_F1);
    auto* about = help->findChild<QDialog*>(QStringLiteral("aboutOndel"));
    ASSERT_TRUE(about);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
    about->close();

    auto* button = help->findChild<QPushButton*>(QStringLiteral("aboutButton"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(QKeySequence::mnemonic(button->text()).isEmpty());
    about->hide();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(about->isVisible());
    about->close();

    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    CalcWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
    QTest::keyClick(CalcWindow(), Qt::Key_F1, Qt::ControlModifier);
    about = CalcWindow()->findChild<QDialog*>(QStringLiteral("aboutOndel"));
    ASSERT_TRUE(about);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
    about->close();
}

// Keyboard only: Tab goes from the text, through its link, to both buttons and
// back round.
TEST_F(ChartHelp, TabReachesTheLinkAndBothButtons)
{
    HelpWindow* help = PressF1(CalcWindow());
    ASSERT_TRUE(help);
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    auto* text = help->findChild<QTextBrowser*>();
    ASSERT_TRUE(text);
    std::set<QString> reached;
    bool linkSelected = false;
    for (int i = 0; i < 12; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        if (auto* button = qobject_cast<QPushButton*>(focused)) {
            reached.insert(button->text());
        }
        if (focused == text && text->textCursor().hasSelection()) {
            linkSelected = true;
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_TRUE(linkSelected) << "Tab never selected the help's link";
    EXPECT_EQ(reached.size(), 2u);
    help->close();
}

// The version is the build's, as --version gives it; the links are those of
// the metainfo; About Qt is a button of its own.
TEST(AboutBox, NamesVersionLicenceHomePageAndTrackerAsTheMetainfoDoes)
{
    QWidget parent;
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    QDialog* about = ShowAbout(&parent);
    const QString text = about->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Ondel 9.8.7")));
    EXPECT_TRUE(text.contains(QStringLiteral("MIT")));
    QFile metainfo(QStringLiteral(ONDEL_METAINFO));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(metainfo.readAll());
    for (const char* url : {kHomePage, kBugTracker}) {
        EXPECT_TRUE(text.contains(QStringLiteral("href=\"%1\"").arg(url))) << url;
        EXPECT_TRUE(xml.contains(QStringLiteral(">%1</url>").arg(url))) << url;
    }
    auto* aboutQt = about->findChild<QPushButton*>(QStringLiteral("aboutQt"));
    ASSERT_TRUE(aboutQt);
    EXPECT_FALSE(QKeySequence::mnemonic(aboutQt->text()).isEmpty());
    EXPECT_EQ(ShowAbout(&parent), about) << "a second Ctrl+F1 opened a second box";
    about->close();
}

// The manual page and the README name the keys of the help, What's This and About.
TEST(HelpKeys, TheManualPageAndTheReadmeNameThem)
{
    QFile page(QStringLiteral(ONDEL_MANUAL_PAGE));
    QFile readme(QStringLiteral(ONDEL_README));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << readme.fileName().toStdString();
    const QString manual = QString::fromUtf8(page.readAll());
    const QString table = QString::fromUtf8(readme.readAll());
    for (const KeyAction action : {KeyAction::Help, KeyAction::WhatsThis, KeyAction::About}) {
        const QString keys = QString::fromLatin1(FixedKeyOf(action).keys);
        const QRegularExpression entry(
            QStringLiteral("^\\.B %1$").arg(QRegularExpression::escape(keys)),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(manual.contains(entry)) << keys.toStdString();
        const QRegularExpression row(
            QStringLiteral("\\n\\| [^|\\n]*\\b%1 \\|").arg(QRegularExpression::escape(keys)));
        EXPECT_TRUE(table.contains(row)) << keys.toStdString();
    }
}

class WhatsThis : public DesignFixture
{
  protected:
    static Panel* CalcPanelWindow() { return static_cast<Panel*>(CalcWindow()); }
};

// A result says in What's This what its right click says, and no message box
// opens for it.
TEST_F(WhatsThis, AResultSaysItsRightClickHelpWithoutABox)
{
    for (const int id : {kCalcResonantFreq, kCalcXLIndex, kCalcQ}) {
        popups.clear();
        RightClick(Calc(id));
        ASSERT_EQ(popups.size(), 1);
        const QStringList said = popups.front().split(u'|');
        popups.clear();
        const QString text = CalcPanelWindow()->whatsThis(id);
        EXPECT_TRUE(popups.isEmpty()) << popups.join(u' ').toStdString();
        EXPECT_TRUE(text.contains(said[0].toHtmlEscaped())) << text.toStdString();
        EXPECT_TRUE(text.contains(said[1].toHtmlEscaped())) << text.toStdString();
    }
}

// The resistance input, whose right click opens help, says both that help and
// what it takes; a caption says what the control it names says.
TEST_F(WhatsThis, AnInputWithHelpSaysItAndItsUnitAndACaptionSpeaksForItsInput)
{
    RightClick(Calc(kCalcResistance));
    ASSERT_EQ(popups.size(), 1);
    const QStringList said = popups.front().split(u'|');
    popups.clear();
    const QString text = CalcPanelWindow()->whatsThis(kCalcResistance);
    EXPECT_TRUE(popups.isEmpty());
    EXPECT_TRUE(text.contains(said[0].toHtmlEscaped())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ω (ohm)"))) << text.toStdString();
    for (const ControlDesc& c : Layout().panel(kCalcPanelResource)->controls) {
        if (const auto* caption = c.as<TextKind>(); caption && caption->buddy) {
            EXPECT_EQ(CalcPanelWindow()->whatsThis(c.id),
                      CalcPanelWindow()->whatsThis(*caption->buddy))
                << c.label.toStdString();
        }
    }
}

// An input says what it takes and its unit; a unit list its choices; a command its keys.
TEST_F(WhatsThis, AnInputSaysItsUnitAListItsChoicesACommandItsKeys)
{
    const auto* inductance =
        Layout().panel(kCalcPanelResource)->control(kCalcInductance)->as<NumberInputKind>();
    const QString input = CalcPanelWindow()->whatsThis(kCalcInductance);
    EXPECT_TRUE(input.contains(inductance->unit)) << input.toStdString();
    EXPECT_TRUE(input.contains(inductance->unitName)) << input.toStdString();
    const QString list = CalcPanelWindow()->whatsThis(kCalcInductanceMult);
    for (const char* unit : {"nH", "µH", "mH"}) {
        EXPECT_TRUE(list.contains(QString::fromUtf8(unit))) << list.toStdString();
    }
    const QString quit = CalcPanelWindow()->whatsThis(kCalcQuitButton);
    EXPECT_TRUE(
        quit.contains(QKeySequence(QStringLiteral("Ctrl+Q")).toString(QKeySequence::NativeText)))
        << quit.toStdString();
    EXPECT_TRUE(quit.contains(
        QKeySequence::mnemonic(QStringLiteral("&Quit")).toString(QKeySequence::NativeText)))
        << quit.toStdString();
}

// Shift+F1 and a click on a result show its help in Qt's What's This popup,
// as a user asks for it.
TEST_F(WhatsThis, ShiftF1ThenAClickShowsThePopup)
{
    CalcWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
    QTest::keyClick(CalcWindow(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    QWidget* result = Calc(kCalcResonantFreq);
    QTest::mouseClick(result, Qt::LeftButton, {}, result->rect().center());
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    QWidget* shown = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && QLatin1StringView(w->metaObject()->className()) ==
                                      QLatin1StringView("QWhatsThat")) {
                shown = w;
            }
        }
        return shown != nullptr;
    }));
    EXPECT_TRUE(popups.isEmpty()) << popups.join(u' ').toStdString();
    QWhatsThis::hideText();
}

} // namespace
