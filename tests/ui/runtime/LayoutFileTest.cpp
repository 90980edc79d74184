/*
 * Tests the reader of layout files from three sides: the program's own layout must load with its
 * known values, faulty layouts must be refused with one exact line of error, and the lists of
 * kinds and keys must agree with what the reader does. Most tests hand a JSON text to ParseLayout
 * together with KnownCallback and look at either the layout or the error in the result.
 * ProgramNeedsTest loads the program's layout as plain JSON, spoils one thing at a time and parses
 * the outcome with the program's needs as a further argument, so that a layout sound in itself can
 * still be refused.
 */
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
#include "ProgramNeeds.h"
#include "ReadLayoutFile.h"

// Failures show texts as text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace {

const QString kFixtures = QStringLiteral(ONDEL_TEST_FIXTURES);
const QString kLayout = QStringLiteral(ONDEL_LAYOUT_FILE);

// Passed to the reader as its test of callback names. A name missing here makes the reader refuse
// a layout that uses it, so a callback added to the program's layout has to be added here too.
bool KnownCallback(const QString& name)
{
    static const QStringList known = {"Calculate",    "Change",       "ResonateMsg", "LReactMsg",
                                      "CReactMsg",    "LResMsg",      "CResMsg",     "QMsg",
                                      "DisplayChart", "CursorUpdate", "QuitCallback"};
    return known.contains(name);
}

TEST(LayoutFile, ProgramLayoutHoldsBothPanelsWithTheirInitialValues)
{
    const LayoutResult result = ReadLayoutFile(kLayout, KnownCallback);
    ASSERT_TRUE(result.layout) << result.error.toStdString();
    const PanelDesc* calc = result.layout->panel(2);
    const PanelDesc* chart = result.layout->panel(1);
    ASSERT_TRUE(calc && chart);

    // Gives a reference into the layout, so result must stay alive while it is used. An id that is
    // not there throws, which GoogleTest reports as a failure of this test instead of letting it
    // read a wrong control.
    auto control = [](const PanelDesc* p, int id) -> const ControlDesc& {
        for (const auto& c : p->controls) {
            if (c.id == id) {
                return c;
            }
        }
        throw std::runtime_error("no control " + std::to_string(id));
    };
    // Inputs 1 Ω, 1 mH, 1 µF, 1 kHz: number and chosen factor.
    struct Input
    {
        int number, selector;
        double factor;
        const char* label;
    };
    // Each row pairs a number field with the selector that scales it. The field holds 1.0
    // throughout, so the unit comes from the selector alone: 1 with the factor 0.001 is 1 mH.
    for (const Input in : {Input{5, 14, 1, "Ω"}, Input{3, 9, 0.001, "mH"}, Input{4, 11, 1e-6, "µF"},
                           Input{2, 7, 1000, "kHz"}}) {
        const auto* number = control(calc, in.number).as<NumberInputKind>();
        ASSERT_TRUE(number);
        EXPECT_EQ(number->value, 1.0);
        const auto* sel = control(calc, in.selector).as<MultiplierSelectorKind>();
        ASSERT_TRUE(sel);
        // Fatal on a mismatch, as the next lines index the list with selected.
        ASSERT_EQ(sel->factors.size(), 4u);
        // Compared exactly, without a tolerance: the factor in the file must be read as the same
        // double as the literal in the row.
        EXPECT_EQ(sel->factors[sel->selected].value, in.factor);
        EXPECT_EQ(sel->factors[sel->selected].label, QString::fromUtf8(in.label));
        EXPECT_EQ(control(calc, in.number).callback, "Change");
    }
    // These controls of the chart panel start hidden; the id is printed because the loop goes on
    // after a failure.
    for (int id : {2, 3, 4, 6, 7, 10, 11}) {
        EXPECT_TRUE(control(chart, id).hidden) << id;
    }
    EXPECT_TRUE(control(chart, 5).as<GraphKind>());
    EXPECT_EQ(control(chart, 5).callback, "CursorUpdate");
    EXPECT_TRUE(control(calc, 22).as<ColourIndicatorKind>());
}

TEST(LayoutFile, BadLayoutsFailWithOneLineNamingFilePlaceAndFault)
{
    struct Case
    {
        const char* file;
        // The end of the error only, since the folder of the fixtures stands before the file name
        // and differs between machines.
        const char* expected;
    };
    // Syntax errors are placed by line and column, faults of content by panel and control. The id
    // follows in brackets once it has been read, so wrong-type.uir, where the id itself is at
    // fault, gives only the position "control 1".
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
        // The error must stay on one line even when the faulty text has a line break in it.
        EXPECT_FALSE(result.error.contains(u'\n')) << c.file;
    }
}

TEST(LayoutFile, ChecksTypesRangesAndReferencesInline)
{
    // Wraps the given controls in one panel with resource 2 and gives the error, or an empty text
    // when the layout loads. Rows that expect a column depend on the length of this wrapper: 55
    // characters stand before the first control, and the second "callback" starts at character 92
    // of its control, which gives 1:147.
    auto error = [](const char* controls) {
        const QByteArray text =
            QByteArray(R"({"panels": [{"resource": 2, "title": "T", "controls": [)") + controls +
            "]}]}";
        const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback);
        return r.layout ? QString() : r.error;
    };
    struct Case
    {
        // One or more controls, separated by commas, as they stand inside the list.
        const char* controls;
        const char* fault; // empty: the layout loads
    };
    // Each faulty row has a single fault, so the error cannot come from another check. Positions
    // in lists count from 0: with one factor "selected" may only be 0, hence "from 0 to 0". The
    // odd colours are six characters long after the # and would pass a lenient conversion such as
    // strtol, which takes a sign, a leading blank or 0x; the reader must want six hexadecimal
    // digits, in either case.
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
        // An empty fault would be contained in any text, so the rows that must load need a branch
        // of their own.
        if (*c.fault == '\0') {
            EXPECT_TRUE(e.isEmpty()) << e.toStdString();
        } else {
            EXPECT_TRUE(e.contains(QString::fromUtf8(c.fault)))
                << c.controls << "\n got: " << e.toStdString();
            // Contains leaves the start of the error open; this makes sure that it still names the
            // file.
            EXPECT_TRUE(e.startsWith("t.uir:")) << e.toStdString();
        }
    }
}

// The fuzzer's dictionary is built from each kind's list of keys, so the list
// must name what the kind's reader reads: a listed key given a value of the
// wrong type is refused for its type, never as a key the kind does not know.
TEST(LayoutFile, EveryKeyAKindListsIsOneItsReaderReads)
{
    // The type_identity argument carries the kind as a type, so the lambda can read its static
    // name and keys without an object of it. A kind added to ControlKinds is covered with no
    // change here.
    ControlKinds::forEach([]<class Kind>(std::type_identity<Kind>) {
        // A fresh control for each key, as the reader stops at its first fault and would report
        // only one of several wrong keys.
        for (const char* key : Kind::keys) {
            QJsonObject control{
                {"id", 1}, {"kind", Kind::name}, {"label", "x"}, {"row", 0}, {"column", 0}};
            // A multiplier reads nothing else before its factors.
            if (std::string_view(Kind::name) == "multiplier") {
                control.insert("factors", QJsonArray{QJsonObject{{"label", "a"}, {"value", 1}}});
            }
            // An object is the wrong type for any of the keys listed. Insert replaces a value
            // already there, so when the key is "factors" the good list put in above gives way to
            // the wrong one.
            control.insert(QString::fromUtf8(key), QJsonObject{{"wrong", true}});
            const QJsonObject panel{
                {"resource", 2}, {"title", "T"}, {"controls", QJsonArray{control}}};
            const QByteArray text =
                QJsonDocument(QJsonObject{{"panels", QJsonArray{panel}}}).toJson();
            const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback);
            SCOPED_TRACE(std::string(Kind::name) + " " + key);
            // Fatal only for this kind: the assertion returns from the lambda, and forEach goes on
            // with the next one.
            ASSERT_FALSE(r.layout);
            // A key the reader does not read would give "unknown key" instead, so this wording
            // tells the two apart.
            EXPECT_TRUE(r.error.contains(QStringLiteral("\"%1\" must be").arg(key)))
                << r.error.toStdString();
        }
    });
}

// A kind without a bit of its own could never be asked for nor allowed a callback.
TEST(LayoutFile, EveryKindHasABitOfItsOwn)
{
    // The bits of the kinds met so far; it has to outlive the single calls, hence the capture by
    // reference.
    unsigned seen = 0;
    ControlKinds::forEach([&seen]<class Kind>(std::type_identity<Kind>) {
        const unsigned bit = KindBit(KindFields(Kind{}));
        // Needed besides the check for sharing: a bit of 0 overlaps with nothing and would pass
        // that one. A value with two bits set fails here as well.
        EXPECT_EQ(std::popcount(bit), 1) << Kind::name;
        EXPECT_FALSE(seen & bit) << Kind::name << " shares its bit";
        // The way back from bit to name: a mask with one bit must give that kind's quoted name and
        // nothing else, as the errors about needed kinds are written with it.
        EXPECT_EQ(KindNames(bit), QStringLiteral("\"%1\"").arg(QString::fromUtf8(Kind::name)));
        seen |= bit;
    });
}

// The program's layout as JSON, to be edited one control at a time.
class ProgramNeedsTest : public ::testing::Test
{
  protected:
    // Reads the file as plain JSON and not through ParseLayout, so that the tests can make layouts
    // the reader would refuse. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        QFile file(kLayout);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        layout_ = QJsonDocument::fromJson(file.readAll()).object();
    }

    // Calls edit on each control of `resource` (with its index) and gives the edited layout.
    QByteArray Edited(int resource, const std::function<void(QJsonArray&, qsizetype)>& edit) const
    {
        // Works on a copy, so each edit starts from the layout as loaded and earlier edits leave
        // no trace. Without a panel of that resource the layout comes back unchanged.
        QJsonObject top = layout_;
        QJsonArray panels = top["panels"].toArray();
        for (qsizetype p = 0; p < panels.size(); ++p) {
            QJsonObject panel = panels[p].toObject();
            if (panel["resource"].toInt() != resource) {
                continue;
            }
            QJsonArray controls = panel["controls"].toArray();
            // From the last to the first, because edit may remove the control at i. Removing
            // number 3 moves 4 and 5 down to 3 and 4, which have been visited already; going
            // upwards would skip one.
            for (qsizetype i = controls.size() - 1; i >= 0; --i) {
                edit(controls, i);
            }
            // Qt's JSON classes are values: toArray and toObject give copies, so a change must be
            // stored back at each level, from controls to panel to panels to top.
            panel["controls"] = controls;
            panels[p] = panel;
        }
        top["panels"] = panels;
        return QJsonDocument(top).toJson();
    }

    // The layout with control `id` of `resource` changed by edit.
    QByteArray WithControl(int resource, int id,
                           const std::function<void(QJsonObject&)>& edit) const
    {
        // An id the panel does not have changes nothing, and the test then fails for want of the
        // error it expects.
        return Edited(resource, [&](QJsonArray& controls, qsizetype i) {
            QJsonObject c = controls[i].toObject();
            if (c["id"].toInt() == id) {
                edit(c);
                // Stores the edited copy; without this the edit would be lost.
                controls[i] = c;
            }
        });
    }

    // The layout with control `id` replaced (removed, when replacement is null),
    // and without the references to it of captions and of the inputs whose
    // multiplier it is.
    QByteArray Replaced(int resource, int id, const std::optional<QJsonObject>& replacement) const
    {
        return Edited(resource, [&](QJsonArray& controls, qsizetype i) {
            QJsonObject c = controls[i].toObject();
            if (c["id"].toInt() == id) {
                if (replacement) {
                    controls[i] = *replacement;
                } else {
                    controls.removeAt(i);
                }
                return;
            }
            // A reference left to a control that is gone, or is now of another kind, is a fault by
            // itself and could be reported in place of the unmet need the test is after.
            for (const char* reference : {"for", "multiplier"}) {
                // The check for the key comes first because toInt gives 0 for a missing value,
                // which would match a control with id 0.
                if (c.contains(QLatin1String(reference)) &&
                    c[QLatin1String(reference)].toInt() == id) {
                    c.remove(QLatin1String(reference));
                }
            }
            controls[i] = c;
        });
    }
    QByteArray Without(int resource, int id) const { return Replaced(resource, id, std::nullopt); }

    // The control `id` of `resource` as the layout has it.
    QJsonObject Control(int resource, int id) const
    {
        // Reads layout_ and not an edited copy, so it gives the control's original label and cell
        // even after it was replaced in a text.
        for (const QJsonValue panel : layout_["panels"].toArray()) {
            if (panel["resource"].toInt() == resource) {
                for (const QJsonValue c : panel["controls"].toArray()) {
                    if (c["id"].toInt() == id) {
                        return c.toObject();
                    }
                }
            }
        }
        // An empty object stands for a control not found.
        return {};
    }

    // The error of the text held to the program's needs; empty when it loads.
    QString Error(const QByteArray& text) const
    {
        // The last argument sets this apart from the other calls in these tests: with it the
        // reader also checks the layout against what the program needs, not only for being well
        // formed.
        const LayoutResult r = ParseLayout(text, "t.uir", KnownCallback, &needs_);
        return r.layout ? QString() : r.error;
    }

    // The layout as loaded; the helpers copy it and never change it.
    QJsonObject layout_;
    // Built anew for each test, before SetUp runs, from the same needs that the tests below loop
    // over.
    const LayoutNeeds needs_ = LayoutNeeds::From(ProgramPanelNeeds());
};

// The base of the tests below: they edit this layout and blame the edit for the refusal, which
// holds only if it loads unedited.
TEST_F(ProgramNeedsTest, ProgramLayoutHoldsAllItNeeds)
{
    EXPECT_EQ(Error(QJsonDocument(layout_).toJson()), QString());
}

TEST_F(ProgramNeedsTest, EachRequiredControlRemovedOrMadeAnotherKindIsRefused)
{
    for (const ControlNeed& need : ProgramPanelNeeds().controls) {
        SCOPED_TRACE(
            QStringLiteral("panel %1 control %2").arg(need.panel).arg(need.control).toStdString());
        // The whole error is compared, as a control that is gone has no position that could vary.
        EXPECT_EQ(
            Error(Without(need.panel, need.control)),
            QStringLiteral("t.uir: panel %1: has no control %2 of kind %3, which the program needs")
                .arg(need.panel)
                .arg(need.control)
                .arg(KindNames(need.kind)));
        // Must differ from the kind needed: "text" serves for all but a needed text, which becomes
        // a "readout".
        const char* other = need.kind == kKindText ? "readout" : "text";
        const QJsonObject c = Control(need.panel, need.control);
        // Keeps the id, label, cell and hidden state and changes only the kind, so that neither a
        // clash of cells nor a changed hidden state can cause the refusal. A control without
        // "hidden" gets false, since toBool gives that for a missing value.
        const QString error = Error(Replaced(need.panel, need.control,
                                             QJsonObject{{"id", need.control},
                                                         {"kind", other},
                                                         {"label", c["label"]},
                                                         {"row", c["row"]},
                                                         {"column", c["column"]},
                                                         {"hidden", c["hidden"].toBool()}}));
        // Only the end is compared, because the control's position in the panel stands before the
        // id and depends on the order in the file.
        EXPECT_TRUE(error.endsWith(
            QStringLiteral("(id %1): is of kind \"%2\"; the program needs kind %3 here")
                .arg(need.control)
                .arg(QString::fromUtf8(other), KindNames(need.kind))))
            << error.toStdString();
    }
}

TEST_F(ProgramNeedsTest, EachControlThatMustShowFromTheStartHiddenIsRefused)
{
    // Counts the controls tried. If the needs lost their visible marks, the loop would skip them
    // all and the test would pass without testing anything.
    int shown = 0;
    for (const ControlNeed& need : ProgramPanelNeeds().controls) {
        if (!need.visible) {
            continue;
        }
        ++shown;
        SCOPED_TRACE(
            QStringLiteral("panel %1 control %2").arg(need.panel).arg(need.control).toStdString());
        const QString error = Error(
            WithControl(need.panel, need.control, [](QJsonObject& c) { c["hidden"] = true; }));
        EXPECT_TRUE(error.endsWith(
            QStringLiteral("(id %1): is hidden; the program needs it shown from the start")
                .arg(need.control)))
            << error.toStdString();
    }
    // 8 + 11 + 1 + 1 = 21; a control added to or dropped from those that must show changes this
    // number.
    EXPECT_EQ(shown, 21) << "8 inputs, 11 read-outs, the lamp and the graph";
}

TEST_F(ProgramNeedsTest, EachNeededCommandHiddenOrRemovedIsRefused)
{
    for (const CommandNeed& need : ProgramPanelNeeds().commands) {
        const QString callback = QString::fromUtf8(need.callback);
        SCOPED_TRACE(callback.toStdString());
        // Expected for a hidden command and for a removed one alike: the need is met only by a
        // command that is shown.
        const QString expected =
            QStringLiteral(
                "t.uir: panel %1: has no shown command bound to \"%2\", which the program "
                "needs to be usable")
                .arg(need.panel)
                .arg(callback);
        // Matches by kind and callback and not by id, since the need names no id. All commands
        // bound to the callback are hidden or removed together, as one left shown would meet the
        // need.
        auto isTheCommand = [&](const QJsonObject& c) {
            return c["kind"] == "command" && c["callback"] == callback;
        };
        EXPECT_EQ(Error(Edited(need.panel,
                               [&](QJsonArray& controls, qsizetype i) {
                                   QJsonObject c = controls[i].toObject();
                                   if (isTheCommand(c)) {
                                       c["hidden"] = true;
                                       controls[i] = c;
                                   }
                               })),
                  expected);
        EXPECT_EQ(Error(Edited(need.panel,
                               [&](QJsonArray& controls, qsizetype i) {
                                   if (isTheCommand(controls[i].toObject())) {
                                       // Removing inside the loop is sound because Edited walks
                                       // the list backwards.
                                       controls.removeAt(i);
                                   }
                               })),
                  expected);
    }
}

TEST_F(ProgramNeedsTest, EachCallbackOnAKindThatCannotRaiseItsEventsIsRefused)
{
    // The calculator's heading (a text) and the lamp raise none of the program's events.
    for (const CallbackUse& use : ProgramPanelNeeds().callbacks) {
        const QString callback = QString::fromUtf8(use.callback);
        SCOPED_TRACE(callback.toStdString());
        // The ids belong to panel 2 and the kinds must be those the layout gives them, since the
        // error names the kind.
        for (const auto& [id, kind] : {std::pair{100, "text"}, std::pair{22, "indicator"}}) {
            const QString error =
                Error(WithControl(2, id, [&](QJsonObject& c) { c["callback"] = callback; }));
            EXPECT_TRUE(error.endsWith(
                QStringLiteral(
                    "(id %1): callback \"%2\" cannot be bound to kind \"%3\", which does "
                    "not raise its events; it takes kind %4")
                    .arg(id)
                    .arg(callback, QString::fromUtf8(kind), KindNames(use.kinds))))
                << error.toStdString();
        }
        // The panel's closeCallback lies outside its controls, where WithControl cannot reach, so
        // the edit is made here by hand.
        QJsonObject top = layout_;
        QJsonArray panels = top["panels"].toArray();
        // Taken by position: the calculator, resource 2, has to be the second panel in the file,
        // or the expected "panel 2" below would not fit.
        QJsonObject calc = panels[1].toObject();
        calc["closeCallback"] = callback;
        panels[1] = calc;
        top["panels"] = panels;
        // A callback allowed on closing a panel must load here without an error; the others must
        // be refused. Both outcomes follow from onPanelClose, so the loop covers each callback
        // either way.
        EXPECT_EQ(Error(QJsonDocument(top).toJson()),
                  use.onPanelClose ? QString()
                                   : QStringLiteral("t.uir: panel 2: callback \"%1\" cannot be the "
                                                    "\"closeCallback\"")
                                         .arg(callback));
    }
    // Written out in full, since the loop builds its expected text from the same needs and
    // KindNames as the reader's error and could agree with a mistake in them. Control 5 is the
    // number field for the resistance.
    EXPECT_TRUE(Error(WithControl(2, 5, [](QJsonObject& c) { c["callback"] = "Calculate"; }))
                    .endsWith("(id 5): callback \"Calculate\" cannot be bound to kind \"number\", "
                              "which does not raise its events; it takes kind \"command\""));
}

TEST_F(ProgramNeedsTest, OnlyShownControlsMayNotShareCells)
{
    // Moves a control onto the cell of control 23 by copying its row and column. The values are
    // read from the layout, so the test holds when control 23 is moved.
    auto onCellOf23 = [this](QJsonObject& c) {
        for (const auto& control :
             layout_["panels"].toArray()[1].toObject()["controls"].toArray()) {
            if (control.toObject()["id"].toInt() == 23) {
                c["row"] = control.toObject()["row"];
                c["column"] = control.toObject()["column"];
            }
        }
    };
    // Control 19 keeps its shown state, so two shown controls now lie on one cell, which is
    // refused.
    EXPECT_TRUE(Error(WithControl(2, 19, onCellOf23)).contains("and both are shown"));
    // The same move with the control hidden loads. It takes control 100 because the needs do not
    // ask for that one to be shown; hiding one they do ask for would be refused for that reason.
    EXPECT_EQ(Error(WithControl(2, 100,
                                [&](QJsonObject& c) {
                                    onCellOf23(c);
                                    c["hidden"] = true;
                                })),
              QString())
        << "a hidden control of the user's own may share a cell";
}

// The fuzzer starts from this layout; a key missing from it is a branch the
// fuzzer has to find on its own.
TEST(LayoutFile, FuzzSeedLoadsAndUsesEveryKindAndKey)
{
    QFile file(QStringLiteral(ONDEL_FUZZ_SEEDS "/every-kind-and-key.uir"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const LayoutResult r = ParseLayout(text, "seed.uir", KnownCallback);
    // Loading comes first: a seed that holds all the keys but is refused would lead the fuzzer
    // only into the error it stops at.
    ASSERT_TRUE(r.layout) << r.error.toStdString();
    // Searches the raw text for the key in quotes with the colon right behind it, so the seed must
    // have no blank before its colons. It does not tell where the key stands: one use satisfies
    // all kinds that share the key.
    auto used = [&text](const char* key) { return text.contains(QByteArray("\"") + key + "\":"); };
    for (const char* key : LayoutKeys()) {
        EXPECT_TRUE(used(key)) << key;
    }
    ControlKinds::forEach([&]<class Kind>(std::type_identity<Kind>) {
        // Needs exactly one blank after the colon, so a seed written in another style fails here
        // though it loads.
        EXPECT_TRUE(text.contains(QByteArray("\"kind\": \"") + Kind::name + '"')) << Kind::name;
        for (const char* key : Kind::keys) {
            EXPECT_TRUE(used(key)) << Kind::name << " " << key;
        }
        // Only kinds whose controls hold lists of entries declare entryKeys; for the others the
        // branch is dropped at compile time, so they need no empty list.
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
        // The start of the error. What may follow, such as the parser's own description of a
        // syntax error, is left open.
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
    // Runs without the program's needs, since nearly all of these texts lack the controls they ask
    // for, and the loop goes on after a failure, so one run shows all rows at fault.
    for (const auto& c : cases) {
        const LayoutResult r = ParseLayout(c.text, "t.uir", KnownCallback);
        EXPECT_FALSE(r.layout) << c.text;
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.fault)))
            << "got: " << r.error.toStdString();
    }
}

} // namespace
