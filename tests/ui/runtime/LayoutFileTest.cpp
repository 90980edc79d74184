#include <string_view>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include "LayoutFile.h"
#include "ReadLayoutFile.h"

namespace {

const QString kFixtures = QStringLiteral(ONDEL_TEST_FIXTURES);
const QString kLayout = QStringLiteral(ONDEL_LAYOUT_FILE);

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
    for (const Input in : {Input{5, 14, 1, "Ω"}, Input{3, 9, 0.001, "mH"}, Input{4, 11, 1e-6, "µF"},
                           Input{2, 7, 1000, "kHz"}}) {
        const auto* number = control(calc, in.number).as<NumberInputKind>();
        ASSERT_TRUE(number);
        EXPECT_EQ(number->value, 1.0);
        const auto* sel = control(calc, in.selector).as<MultiplierSelectorKind>();
        ASSERT_TRUE(sel);
        ASSERT_EQ(sel->factors.size(), 4u);
        EXPECT_EQ(sel->factors[sel->selected].value, in.factor);
        EXPECT_EQ(sel->factors[sel->selected].label, QString::fromUtf8(in.label));
        EXPECT_EQ(control(calc, in.number).callback, "Change");
    }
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
        // Found by fuzzing: a key holding a newline once split the error over two lines.
        {"key-with-newline.uir",
         "key-with-newline.uir: panel 1: unknown key \"controls : []},\\u000a  {-resource\""},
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
        {R"(42)", "panel 2, control 1: must be an object"},
    };
    for (const auto& c : cases) {
        const QString e = error(c.controls);
        if (*c.fault == '\0') {
            EXPECT_TRUE(e.isEmpty()) << e.toStdString();
        } else {
            EXPECT_TRUE(e.contains(QString::fromUtf8(c.fault)))
                << c.controls << "\n got: " << e.toStdString();
            EXPECT_TRUE(e.startsWith("t.uir: ")) << e.toStdString();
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
        {R"({"panels": [{"resource": 1, "title": "a", "controls": [], "closeCallback": "Nope"}]})",
         "t.uir: panel 1: unknown callback \"Nope\""},
        {"", "t.uir:1:1: syntax error"},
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
