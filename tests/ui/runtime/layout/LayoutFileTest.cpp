#include <bit>
#include <functional>
#include <string_view>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>

#include <gtest/gtest.h>

#include "LayoutFile.h"
#include "ReadLayoutFile.h"
#include "RowNames.h"

// Failures show texts as text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace {

using row_names::PrintTo;

const QString kFixtures = QStringLiteral(ONDEL_TEST_FIXTURES);
// The callbacks the layouts of these tests bind; any other name is unknown.
bool KnownCallback(const QString& name)
{
    static const QStringList known = {"Calculate", "Change",      "CursorUpdate", "SpanUpdate",
                                      "QMsg",      "ResonateMsg", "QuitCallback"};
    return known.contains(name);
}

TEST(LayoutFile, BadLayoutsFailWithOneLineNamingFilePlaceAndFault)
{
    struct Case
    {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"syntax-error.uir", "syntax-error.uir:4:70: syntax error: unterminated object"},
        {"not-json.uir", "not-json.uir:1:2: syntax error: illegal value"},
        {"unknown-callback.uir",
         "unknown-callback.uir: panel 2, control 1 (id 23): unknown callback \"NoSuchCallback\""},
        {"duplicate-id.uir", "duplicate-id.uir: panel 2: duplicate control id 5"},
        {"unknown-kind.uir",
         "unknown-kind.uir: panel 2, control 1 (id 5): unknown control kind \"slider\""},
        {"wrong-type.uir", "wrong-type.uir: panel 2, control 1: \"id\" must be a whole number from "
                           "-2147483648 to 2147483647"},
        {"value-out-of-range.uir", "value-out-of-range.uir: panel 2, control 1 (id 5): initial "
                                   "value 20 is outside its range 0 to 10"},
        {"no-such-file.uir", "no-such-file.uir: cannot read: No such file or directory"},
        // Found by fuzzing: a key holding a newline once split the error over two lines, and
        // then, reported as a repeated "title", was placed a line too early; JSON allows no
        // raw newline in a string at all.
        {"key-with-newline.uir", "key-with-newline.uir:1:60: raw control character U+000A inside "
                                 "a string: JSON allows it only as \\u000a"},
    };
    for (const auto& c : cases) {
        const LayoutResult result = ReadLayoutFile(kFixtures + u'/' + c.file, KnownCallback);
        EXPECT_FALSE(result.layout) << c.file;
        EXPECT_TRUE(result.error.endsWith(QString::fromUtf8(c.expected)))
            << "got: " << result.error.toStdString();
        EXPECT_FALSE(result.error.contains(u'\n')) << c.file;
    }
}

TEST(LayoutFile, ChecksTypesRangesAndReferencesInline)
{
    auto error = [](const char* controls) {
        const QByteArray text =
            QByteArray(R"({"panels": [{"resource": 2, "title": "T", "controls": [)") + controls +
            "]}]}";
        const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback);
        return r.layout ? QString() : r.error;
    };
    struct Case
    {
        const char* controls;
        const char* fault; // empty: the layout loads
    };
    const Case cases[] = {
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "value": 3})", ""},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "lable": "y"})",
         "unknown key \"lable\""},
        {R"({"id": 1, "kind": "number", "row": 0, "column": 0})", "missing \"label\""},
        {R"({"id": 1, "kind": "number", "label": 7, "row": 0, "column": 0})",
         "\"label\" must be a string"},
        {R"({"id": 1.5, "kind": "number", "label": "x", "row": 0, "column": 0})",
         "\"id\" must be a whole number"},
        {R"({"id": 1, "kind": "number", "label": "x", "row": -1, "column": 0})",
         "\"row\" must be a whole number from 0 to 999"},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 5000})",
         "\"column\" must be a whole number from 0 to 999"},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "minimum": 5, "maximum": 1})",
         "\"minimum\" is above \"maximum\""},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "value": 10, "minimum": 0, "maximum": 100, "belowMaximum": true})",
         ""},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "value": 100, "minimum": 0, "maximum": 100, "belowMaximum": true})",
         "initial value 100 is outside its range 0 to below 100"},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "value": 1, "minimum": 1, "maximum": 1, "belowMaximum": true})",
         "\"minimum\" is above \"maximum\""},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "belowMaximum": 1})",
         "\"belowMaximum\" must be true or false"},
        {R"({"id": 1, "kind": "readout", "label": "x", "row": 0, "column": 0, "percent": true})",
         ""},
        {R"({"id": 1, "kind": "readout", "label": "x", "row": 0, "column": 0, "percent": "yes"})",
         "\"percent\" must be true or false"},
        {R"({"id": 1, "kind": "multiplier", "label": "x", "row": 0, "column": 0, "factors": []})",
         "\"factors\" is empty"},
        {R"({"id": 1, "kind": "multiplier", "label": "x", "row": 0, "column": 0, "factors": [{"label": "k"}]})",
         "factor 1: missing \"value\""},
        {R"({"id": 1, "kind": "multiplier", "label": "x", "row": 0, "column": 0, "factors": [{"label": "k", "value": 1000}], "selected": 1})",
         "\"selected\" must be a whole number from 0 to 0"},
        {R"({"id": 1, "kind": "indicator", "label": "x", "row": 0, "column": 0, "colour": "green"})",
         "\"colour\" must be a colour written #RRGGBB"},
        {R"({"id": 1, "kind": "text", "label": "x", "row": 0, "column": 0, "for": 9})",
         "\"for\" names control 9, which the panel does not have"},
        {R"({"id": 1, "kind": "readout", "label": "x", "row": 0, "column": 0},
            {"id": 2, "kind": "index", "label": "u", "row": 0, "column": 1, "for": 1})",
         ""},
        {R"({"id": 2, "kind": "index", "label": "u", "row": 0, "column": 1, "for": 9})",
         "control id 2: \"for\" names control 9, which the panel does not have"},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0},
            {"id": 2, "kind": "index", "label": "u", "row": 0, "column": 1, "for": 1})",
         "control id 2: \"for\" names control 1, which is not a readout"},
        {R"({"id": 1, "kind": "readout", "label": "x", "row": 0, "column": 0},
            {"id": 2, "kind": "index", "label": "u", "row": 0, "column": 1, "for": 1},
            {"id": 3, "kind": "index", "label": "v", "row": 0, "column": 2, "for": 1})",
         "control id 3: \"for\" names control 1, which another index already scales"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "hidden": "yes"})",
         "\"hidden\" must be true or false"},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "multiplier": 2}, {"id": 2, "kind": "multiplier", "label": "u", "row": 0, "column": 1, "factors": [{"label": "k", "value": 1000}]})",
         ""},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "multiplier": 2}, {"id": 2, "kind": "text", "label": "u", "row": 0, "column": 1})",
         "control id 1: \"multiplier\" names control 2, which is not a multiplier of the panel"},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "multiplier": 9})",
         "\"multiplier\" names control 9, which is not a multiplier"},
        {R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "rightClick": "menu"})",
         "\"rightClick\" is \"menu\"; it must be \"callback\" or \"editMenu\""},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+Q"})",
         ""},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Q"})",
         "\"shortcut\" \"Q\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Strg+Q"})",
         "\"shortcut\" \"Strg+Q\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+Shift+F24"})",
         ""},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Alt+Ctrl+Alt+7"})",
         ""},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Meta+F1"})",
         ""},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+F25"})",
         "\"shortcut\" \"Ctrl+F25\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+F0"})",
         "\"shortcut\" \"Ctrl+F0\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+F01"})",
         "\"shortcut\" \"Ctrl+F01\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+F 1"})",
         "\"shortcut\" \"Ctrl+F 1\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+q"})",
         "\"shortcut\" \"Ctrl+q\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+"})",
         "\"shortcut\" \"Ctrl+\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "+Q"})",
         "\"shortcut\" \"+Q\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl++Q"})",
         "\"shortcut\" \"Ctrl++Q\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+Shift"})",
         "\"shortcut\" \"Ctrl+Shift\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+QQ"})",
         "\"shortcut\" \"Ctrl+QQ\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+F123"})",
         "\"shortcut\" \"Ctrl+F123\" is not a key with modifiers"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "shortcut": "Ctrl+Esc"})",
         "\"shortcut\" \"Ctrl+Esc\" is not a key with modifiers"},
        {R"(42)", "panel 2, control 1: must be an object"},
        {R"({"id": 1, "kind": "indicator", "label": "x", "row": 0, "column": 0, "colour": "#00ff7F"})",
         ""},
        {R"({"id": 1, "kind": "indicator", "label": "x", "row": 0, "column": 0, "colour": "#-00001"})",
         "\"colour\" must be a colour written #RRGGBB"},
        {R"({"id": 1, "kind": "indicator", "label": "x", "row": 0, "column": 0, "colour": "# FFFFF"})",
         "\"colour\" must be a colour written #RRGGBB"},
        {R"({"id": 1, "kind": "indicator", "label": "x", "row": 0, "column": 0, "colour": "#+FFFFF"})",
         "\"colour\" must be a colour written #RRGGBB"},
        {R"({"id": 1, "kind": "indicator", "label": "x", "row": 0, "column": 0, "colour": "#0x00FF"})",
         "\"colour\" must be a colour written #RRGGBB"},
        {R"({"id": 1, "kind": "indicator", "label": "x", "row": 0, "column": 0, "states": [{"colour": "#00FF00"}, {"colour": "#FF0000"}, {"colour": "#00FF00"}]})",
         "panel 2, control 1 (id 1): state 3 repeats the colour of an earlier state"},
        {R"({"id": 1, "kind": "command", "label": "x", "row": 0, "column": 0, "callback": "Calculate", "callback": "QuitCallback"})",
         "t.uir:1:147: duplicate key \"callback\""},
        {R"({"id": 1, "kind": "text", "label": "x", "row": 0, "column": 0, "heading": true, "heading": false})",
         "duplicate key \"heading\""},
    };
    for (const auto& c : cases) {
        const QString e = error(c.controls);
        if (*c.fault == '\0') {
            EXPECT_TRUE(e.isEmpty()) << e.toStdString();
        } else {
            EXPECT_TRUE(e.contains(QString::fromUtf8(c.fault)))
                << c.controls << "\n got: " << e.toStdString();
            EXPECT_TRUE(e.startsWith("t.uir:")) << e.toStdString();
        }
    }
}

// The fuzzer's dictionary is built from each kind's list of keys, so the list
// must name what the kind's reader reads: a listed key given a value of the
// wrong type is refused for its type, never as a key the kind does not know.
TEST(LayoutFile, EveryKeyAKindListsIsOneItsReaderReads)
{
    ControlKinds::forEach([]<class Kind>(std::type_identity<Kind>) {
        for (const char* key : Kind::keys) {
            QJsonObject control{
                {"id", 1}, {"kind", Kind::name}, {"label", "x"}, {"row", 0}, {"column", 0}};
            // A multiplier reads nothing else before its factors.
            if (std::string_view(Kind::name) == "multiplier") {
                control.insert("factors", QJsonArray{QJsonObject{{"label", "a"}, {"value", 1}}});
            }
            control.insert(QString::fromUtf8(key), QJsonObject{{"wrong", true}});
            const QJsonObject panel{
                {"resource", 2}, {"title", "T"}, {"controls", QJsonArray{control}}};
            const QByteArray text =
                QJsonDocument(QJsonObject{{"panels", QJsonArray{panel}}}).toJson();
            const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback);
            SCOPED_TRACE(std::string(Kind::name) + " " + key);
            ASSERT_FALSE(r.layout);
            EXPECT_TRUE(r.error.contains(QStringLiteral("\"%1\" must be").arg(key)))
                << r.error.toStdString();
        }
    });
}

// A kind without a bit of its own could never be asked for nor allowed a callback.
TEST(LayoutFile, EveryKindHasABitOfItsOwn)
{
    unsigned seen = 0;
    ControlKinds::forEach([&seen]<class Kind>(std::type_identity<Kind>) {
        const unsigned bit = KindBit(KindFields(Kind{}));
        EXPECT_EQ(std::popcount(bit), 1) << Kind::name;
        EXPECT_FALSE(seen & bit) << Kind::name << " shares its bit";
        EXPECT_EQ(KindNames(bit), QStringLiteral("\"%1\"").arg(QString::fromUtf8(Kind::name)));
        seen |= bit;
    });
}

// A small program's needs: a shown number input 1 bound to "Change" and a shown
// command bound to "Calculate", which may be bound to commands only and never to
// a panel's closing; the panel's closing calls "QuitCallback".
constexpr ControlNeed kNeededControls[] = {{1, 1, kKindNumberInput, true}};
constexpr CommandNeed kNeededCommands[] = {{1, "Calculate"}};
constexpr CallbackUse kCallbackUses[] = {{"Calculate", kKindCommand, false},
                                         {"Change", kKindNumberInput, false},
                                         {"QuitCallback", kKindCommand, true}};
constexpr BindingNeed kNeededBindings[] = {{1, 1, "Change"}, {1, std::nullopt, "QuitCallback"}};
constexpr PanelNeeds kSmallNeeds{kNeededControls, kNeededCommands, kCallbackUses, kNeededBindings};

struct NeedsCase
{
    const char* name;
    const char* panelKeys; // of panel 1, beyond its resource and title
    const char* controls;
    const char* fault; // empty: the layout loads
};

class LayoutNeedsCheck : public ::testing::TestWithParam<NeedsCase>
{
};

TEST_P(LayoutNeedsCheck, RefusesALayoutThatLacksWhatTheProgramNeeds)
{
    const NeedsCase& c = GetParam();
    const QByteArray text = QByteArray(R"({"panels": [{"resource": 1, "title": "T")") +
                            c.panelKeys + R"(, "controls": [)" + c.controls + "]}]}";
    const LayoutNeeds needs = LayoutNeeds::From(kSmallNeeds);
    const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback, &needs);
    EXPECT_EQ(r.layout ? QString() : r.error, QString::fromUtf8(c.fault));
}

#define NUMBER R"({"id": 1, "kind": "number", "label": "n", "row": 0, "column": 0)"
#define COMMAND R"({"id": 2, "kind": "command", "label": "c", "row": 1, "column": 0)"
#define CLOSES R"(, "closeCallback": "QuitCallback")"

INSTANTIATE_TEST_SUITE_P(
    Needs, LayoutNeedsCheck,
    ::testing::Values(
        NeedsCase{"AllThere", CLOSES,
                  NUMBER R"(, "callback": "Change"}, )" COMMAND R"(, "callback": "Calculate"})",
                  ""},
        NeedsCase{"ControlMissing", "", COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1: has no control 1 of kind \"number\", which the program needs"},
        NeedsCase{"ControlOfAnotherKind", "",
                  R"({"id": 1, "kind": "readout", "label": "n", "row": 0, "column": 0}, )" COMMAND
                  R"(, "callback": "Calculate"})",
                  "t.uir: panel 1, control 1 (id 1): is of kind \"readout\"; the program needs "
                  "kind \"number\" here"},
        NeedsCase{"ControlHidden", "",
                  NUMBER R"(, "hidden": true}, )" COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1, control 1 (id 1): is hidden; the program needs it shown from "
                  "the start"},
        NeedsCase{"CommandHidden", "",
                  NUMBER "}, " COMMAND R"(, "callback": "Calculate", "hidden": true})",
                  "t.uir: panel 1: has no shown command bound to \"Calculate\", which the program "
                  "needs to be usable"},
        NeedsCase{"CallbackOnAKindThatCannotRaiseIt", "",
                  NUMBER R"(, "callback": "Calculate"}, )" COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1, control 1 (id 1): callback \"Calculate\" cannot be bound to "
                  "kind \"number\", which does not raise its events; it takes kind \"command\""},
        NeedsCase{"CallbackOnClosing", R"(, "closeCallback": "Calculate")",
                  NUMBER "}, " COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1: callback \"Calculate\" cannot be the \"closeCallback\""},
        NeedsCase{"BindingMissing", CLOSES, NUMBER "}, " COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1, control 1 (id 1): has no callback; the program needs "
                  "\"Change\" here"},
        NeedsCase{"BindingToAnotherCallback", CLOSES,
                  NUMBER R"(, "callback": "QMsg"}, )" COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1, control 1 (id 1): has callback \"QMsg\"; the program needs "
                  "\"Change\" here"},
        NeedsCase{"BindingOnAnotherKind", CLOSES,
                  R"({"id": 1, "kind": "readout", "label": "n", "row": 0, "column": 0, )"
                  R"("callback": "Change"}, )" COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1, control 1 (id 1): callback \"Change\" cannot be bound to "
                  "kind \"readout\", which does not raise its events; it takes kind \"number\""},
        NeedsCase{"BindingMovedToAnotherKind", CLOSES,
                  NUMBER "}, " COMMAND R"(, "callback": "Calculate"}, )"
                         R"({"id": 3, "kind": "text", "label": "t", "row": 2, "column": 0, )"
                         R"("callback": "Change"})",
                  "t.uir: panel 1, control 3 (id 3): callback \"Change\" cannot be bound to "
                  "kind \"text\", which does not raise its events; it takes kind \"number\""},
        NeedsCase{"CloseBindingMissing", "",
                  NUMBER R"(, "callback": "Change"}, )" COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1: has no \"closeCallback\"; the program needs "
                  "\"QuitCallback\" called when its window is closed"},
        NeedsCase{"CloseBoundToAnotherCallback", R"(, "closeCallback": "QMsg")",
                  NUMBER R"(, "callback": "Change"}, )" COMMAND R"(, "callback": "Calculate"})",
                  "t.uir: panel 1: has \"closeCallback\" \"QMsg\"; the program needs "
                  "\"QuitCallback\" called when its window is closed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A binding may be needed on a control that no control need names; its absence
// is then reported with the binding.
TEST(LayoutFile, NeededBindingOnAnAbsentControlIsRefused)
{
    constexpr BindingNeed bindings[] = {{1, 4, "QMsg"}};
    const LayoutNeeds needs = LayoutNeeds::From(PanelNeeds{{}, {}, {}, bindings});
    const QByteArray text = R"({"panels": [{"resource": 1, "title": "T", "controls": [)"
                            R"({"id": 3, "kind": "readout", "label": "r", "row": 0, "column": 0,)"
                            R"( "callback": "QMsg"}]}]})";
    const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback, &needs);
    EXPECT_EQ(r.layout ? QString() : r.error,
              QStringLiteral("t.uir: panel 1: has no control 4, which the program needs bound to "
                             "\"QMsg\""));
}

#undef NUMBER
#undef COMMAND
#undef CLOSES

// Where a control stands in the grid: its first row and column and how many it spans.
struct Cells
{
    int row, column, rowSpan, columnSpan;
};

struct SharedCell
{
    const char* name;
    Cells first, second;
    bool firstHidden, secondHidden;
    bool refused;
};

// Two controls covering one cell are refused only when both are shown, whichever
// of them comes first in the file and whichever of them spans the other's cell.
const SharedCell kSharedCells[] = {
    {"BothShown", {0, 0, 1, 1}, {0, 0, 1, 1}, false, false, true},
    {"FirstHidden", {0, 0, 1, 1}, {0, 0, 1, 1}, true, false, false},
    {"SecondHidden", {0, 0, 1, 1}, {0, 0, 1, 1}, false, true, false},
    {"BothHidden", {0, 0, 1, 1}, {0, 0, 1, 1}, true, true, false},
    {"FirstSpansColumnsOverSecond", {0, 0, 1, 3}, {0, 2, 1, 1}, false, false, true},
    {"FirstSpansRowsOverSecond", {0, 0, 3, 1}, {2, 0, 1, 1}, false, false, true},
    {"SecondSpansColumnsOverFirst", {0, 2, 1, 1}, {0, 0, 1, 3}, false, false, true},
    {"SecondSpansRowsOverFirst", {2, 0, 1, 1}, {0, 0, 3, 1}, false, false, true},
    {"BlocksMeetInOneCorner", {0, 0, 2, 2}, {1, 1, 2, 2}, false, false, true},
    {"FirstSpanEndsBeforeSecond", {0, 0, 1, 2}, {0, 2, 1, 1}, false, false, false},
    {"SpansSideBySide", {0, 0, 2, 2}, {0, 2, 2, 2}, false, false, false},
    {"SpansOneAboveTheOther", {0, 0, 2, 2}, {2, 0, 2, 2}, false, false, false},
    {"SpanOverAHiddenControl", {0, 0, 1, 3}, {0, 2, 1, 1}, false, true, false},
};

void PrintTo(const SharedCell& c, std::ostream* os)
{
    *os << c.name;
}

class SharedCells : public ::testing::TestWithParam<SharedCell>
{
};

TEST_P(SharedCells, AreRefusedWhereTwoShownControlsCoverOneCell)
{
    const SharedCell& c = GetParam();
    auto control = [](int id, const char* label, const Cells& at, bool hidden) {
        return QJsonObject{{"id", id},
                           {"kind", "text"},
                           {"label", label},
                           {"row", at.row},
                           {"column", at.column},
                           {"rowSpan", at.rowSpan},
                           {"columnSpan", at.columnSpan},
                           {"hidden", hidden}};
    };
    const QJsonArray controls = {control(1, "a", c.first, c.firstHidden),
                                 control(2, "b", c.second, c.secondHidden)};
    const QJsonObject panel{{"resource", 2}, {"title", "T"}, {"controls", controls}};
    const QByteArray text = QJsonDocument(QJsonObject{{"panels", QJsonArray{panel}}}).toJson();
    const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback);
    EXPECT_EQ(r.layout ? std::string() : r.error.toStdString(),
              c.refused ? "t.uir: panel 2, control 2 (id 2): shares grid cells with control 1 "
                          "(id 1), and both are shown"
                        : "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, SharedCells, ::testing::ValuesIn(kSharedCells),
                         [](const auto& info) { return std::string(info.param.name); });

// One panel of resource 2 holding the controls, each a caption, with the panel's
// and each control's "name" key as given (none where null).
QByteArray NamedLayout(const char* panelName, std::initializer_list<const char*> controlNames)
{
    QJsonArray controls;
    int id = 0;
    for (const char* name : controlNames) {
        QJsonObject c{{"id", ++id}, {"kind", "text"}, {"label", "x"}, {"row", id}, {"column", 0}};
        if (name) {
            c["name"] = QString::fromUtf8(name);
        }
        controls.append(c);
    }
    QJsonObject panel{{"resource", 2}, {"title", "T"}, {"controls", controls}};
    if (panelName) {
        panel["name"] = QString::fromUtf8(panelName);
    }
    return QJsonDocument(QJsonObject{{"panels", QJsonArray{panel}}}).toJson();
}

struct NameCase
{
    const char* name;
    QByteArray text;
    const char* fault; // empty: the layout loads
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

#define BAD_NAME(where, name)                                                                      \
    "t.uir: " where ": \"name\" is \"" name "\"; a name is a capital letter followed by "          \
    "letters and digits (A-Z, a-z, 0-9)"

const NameCase kNameCases[] = {
    {"PanelAndControlsNamed", NamedLayout("Calc", {"Status", "Z0", "ResonantFreq2"}), ""},
    {"UnnamedControlsBesideNamedOnes", NamedLayout("Calc", {nullptr, "Status", nullptr}), ""},
    {"ControlNamedAsItsPanel", NamedLayout("Calc", {"Calc"}), ""},
    {"SmallFirstLetter", NamedLayout("Calc", {"status"}),
     BAD_NAME("panel 2, control 1 (id 1)", "status")},
    {"DigitFirst", NamedLayout("Calc", {"0Z"}), BAD_NAME("panel 2, control 1 (id 1)", "0Z")},
    {"Underscore", NamedLayout("Calc", {"Res_Freq"}),
     BAD_NAME("panel 2, control 1 (id 1)", "Res_Freq")},
    {"Space", NamedLayout("Calc", {nullptr, "Res Freq"}),
     BAD_NAME("panel 2, control 2 (id 2)", "Res Freq")},
    {"Empty", NamedLayout("Calc", {""}), BAD_NAME("panel 2, control 1 (id 1)", "")},
    {"LetterBeyondAscii", NamedLayout("Calc", {"Größe"}),
     BAD_NAME("panel 2, control 1 (id 1)", "Größe")},
    {"PanelSmallFirstLetter", NamedLayout("calc", {}), BAD_NAME("panel 2", "calc")},
    {"PanelEmpty", NamedLayout("", {}), BAD_NAME("panel 2", "")},
    {"NotAString",
     R"({"panels": [{"resource": 2, "title": "T", "controls": [{"id": 4, "kind": "text", "label": "x", "row": 0, "column": 0, "name": 7}]}]})",
     "t.uir: panel 2, control 1 (id 4): \"name\" must be a string"},
    {"TwoControlsOfOneName", NamedLayout("Calc", {"Status", nullptr, "Status"}),
     "t.uir: panel 2: duplicate control name \"Status\""},
    {"OneNameOnTwoPanels",
     R"({"panels": [{"resource": 1, "name": "Chart", "title": "T", "controls": [{"id": 1, "kind": "text", "label": "x", "row": 0, "column": 0, "name": "Caption"}]},
                    {"resource": 2, "name": "Calc", "title": "T", "controls": [{"id": 1, "kind": "text", "label": "x", "row": 0, "column": 0, "name": "Caption"}]}]})",
     ""},
    {"TwoPanelsOfOneName",
     R"({"panels": [{"resource": 1, "name": "Calc", "title": "T", "controls": []},
                    {"resource": 3, "name": "Calc", "title": "T", "controls": []}]})",
     "t.uir: panel 3: duplicate panel name \"Calc\""},
};

#undef BAD_NAME

class Names : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(Names, AreCapitalisedWordsUniqueAmongTheirNeighbours)
{
    const LayoutResult r = ParseLayout(GetParam().text, "t.uir", KnownCallback);
    EXPECT_EQ(r.layout ? std::string() : r.error.toStdString(), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Names, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutFile, KeepsThePanelsAndControlsNames)
{
    const LayoutResult r =
        ParseLayout(NamedLayout("Calc", {"Status", nullptr}), "t.uir", KnownCallback);
    ASSERT_TRUE(r.layout) << r.error.toStdString();
    const PanelDesc* panel = r.layout->panel(2);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name, QStringLiteral("Calc"));
    EXPECT_EQ(panel->control(1)->name, QStringLiteral("Status"));
    EXPECT_EQ(panel->control(2)->name, QString());
}

// The fuzzer starts from this layout; a key missing from it is a branch the
// fuzzer has to find on its own.
TEST(LayoutFile, FuzzSeedLoadsAndUsesEveryKindAndKey)
{
    QFile file(QStringLiteral(ONDEL_FUZZ_SEEDS "/every-kind-and-key.uir"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const LayoutResult r = ParseLayout(text, "seed.uir", KnownCallback);
    ASSERT_TRUE(r.layout) << r.error.toStdString();
    auto used = [&text](const char* key) { return text.contains(QByteArray("\"") + key + "\":"); };
    for (const char* key : LayoutKeys()) {
        EXPECT_TRUE(used(key)) << key;
    }
    ControlKinds::forEach([&]<class Kind>(std::type_identity<Kind>) {
        EXPECT_TRUE(text.contains(QByteArray("\"kind\": \"") + Kind::name + '"')) << Kind::name;
        for (const char* key : Kind::keys) {
            EXPECT_TRUE(used(key)) << Kind::name << " " << key;
        }
        if constexpr (requires { Kind::entryKeys; }) {
            for (const char* key : Kind::entryKeys) {
                EXPECT_TRUE(used(key)) << Kind::name << " entry " << key;
            }
        }
    });
}

TEST(LayoutFile, TopLevelFaults)
{
    struct Case
    {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"[]", "t.uir: top level: must be an object"},
        {"{}", "t.uir: top level: missing \"panels\""},
        {R"({"panels": {}})", "t.uir: top level: \"panels\" must be a list"},
        {R"({"panels": [{"resource": 1, "title": "a", "controls": []}, {"resource": 1, "title": "b", "controls": []}]})",
         "t.uir: panel 1: duplicate panel resource"},
        {R"({"panels": [{"resource": 1, "controls": []}]})", "t.uir: panel 1: missing \"title\""},
        {R"({"panels": [{"resource": 1, "title": "a", "controls": []}], "panels": []})",
         "t.uir:1:61: duplicate key \"panels\""},
        {R"({"panels": [{"resource": 1, "title": "a", "controls": [], "closeCallback": "Nope"}]})",
         "t.uir: panel 1: unknown callback \"Nope\""},
        {R"({"panels": [{"resource": 1, "title": "a", "controls": [], "copyFirst": 2}]})",
         "t.uir: panel 1: copyFirst names 2, which is not another panel"},
        {R"({"panels": [{"resource": 1, "title": "a", "controls": [], "copyFirst": 1}]})",
         "t.uir: panel 1: copyFirst names 1, which is not another panel"},
        {R"({"panels": [{"resource": 1, "title": "a", "controls": [], "copyFirst": "2"}]})",
         "t.uir: panel 1: \"copyFirst\""},
        {"", "t.uir:1:1: syntax error"},
        // A syntax error is placed on its line whatever ends the lines before it.
        {"{\n\n\"panels\": [}", "t.uir:3:13: syntax error"},
        {"{\r\n\r\n\"panels\": [}", "t.uir:3:13: syntax error"},
        {"{\r\r\"panels\": [}", "t.uir:3:13: syntax error"},
        // Found by fuzzing: an error at the very end was placed one byte past the file.
        {"{\"panels\": [\n  {\"title\": \"C}\n]}\n",
         "t.uir:4:1: syntax error: unterminated string"},
        {"{\"panels\": [\r{\"resource\": 1, \"title\": \"a\nb\", \"controls\": []}]}",
         "t.uir:2:28: raw control character U+000A inside a string"},
        {R"({"panels": [], "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx": 1})",
         "t.uir: top level: unknown key "
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\""},
    };
    for (const auto& c : cases) {
        const LayoutResult r = ParseLayout(c.text, "t.uir", KnownCallback);
        EXPECT_FALSE(r.layout) << c.text;
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.fault)))
            << "got: " << r.error.toStdString();
    }
}

} // namespace
