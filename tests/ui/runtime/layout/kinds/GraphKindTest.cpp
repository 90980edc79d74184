#include <gtest/gtest.h>

#include "GraphKind.h"
#include "LayoutFile.h"
#include "ReadLayoutFile.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

bool AnyCallback(const QString&)
{
    return true;
}

constexpr const char* kSideStepRefused =
    "\"sideStep\" must be a positive step that divides the span from \"sideLow\" to "
    "\"sideHigh\" into at most 100";

struct GraphKeysCase
{
    const char* name;
    const char* keys;  // beyond those of every control
    const char* fault; // empty: the layout loads
};

class GraphKeys : public ::testing::TestWithParam<GraphKeysCase>
{
};

TEST_P(GraphKeys, ReadOrRefusedWithTheirPlace)
{
    const GraphKeysCase& c = GetParam();
    const QByteArray text =
        QByteArray(R"({"panels": [{"resource": 1, "title": "T", "controls": [)"
                   R"({"id": 5, "kind": "graph", "label": "g", "row": 0, "column": 0)") +
        c.keys + "}]}]}";
    const LayoutResult r = ParseLayout(text, QStringLiteral("t.uir"), AnyCallback);
    if (*c.fault == '\0') {
        ASSERT_TRUE(r.layout) << r.error.toStdString();
    } else {
        EXPECT_FALSE(r.layout);
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("t.uir: panel 1, control 1 (id 5): ")))
            << r.error.toStdString();
        EXPECT_TRUE(r.error.endsWith(QString::fromUtf8(c.fault))) << r.error.toStdString();
    }
}

// The side axis is read as written, its title among the texts to translate.
TEST(GraphKeys, TheSideAxisIsReadWithItsEndsStepAndTitle)
{
    const QByteArray text =
        R"({"panels": [{"resource": 1, "title": "T", "controls": [)"
        R"({"id": 5, "kind": "graph", "label": "g", "row": 0, "column": 0, "sideTitle": "Phase",)"
        R"( "sideUnit": "°", "sideLow": -90, "sideHigh": 90, "sideStep": 30}]}]})";
    const LayoutResult r = ParseLayout(text, QStringLiteral("t.uir"), AnyCallback);
    ASSERT_TRUE(r.layout) << r.error.toStdString();
    const GraphKind* graph = r.layout->panel(1)->control(5)->as<GraphKind>();
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->sideTitle, QStringLiteral("Phase"));
    EXPECT_EQ(graph->sideUnit, QStringLiteral("°"));
    EXPECT_EQ(graph->sideLow, -90);
    EXPECT_EQ(graph->sideHigh, 90);
    EXPECT_EQ(graph->sideStep, 30);
    QStringList texts;
    GraphKind copy = *graph;
    copy.forEachText([&texts](QString& t) { texts << t; });
    EXPECT_TRUE(texts.contains(QStringLiteral("Phase")));
    EXPECT_FALSE(texts.contains(QStringLiteral("°")));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GraphKeys,
    ::testing::Values(
        GraphKeysCase{"NoneOfThem", "", ""},
        GraphKeysCase{"All", R"(, "xUnit": "Hz", "yUnit": "Ω", "xColumn": "f")", ""},
        GraphKeysCase{"UnitNotAString", R"(, "xUnit": 3)", "\"xUnit\" must be a string"},
        GraphKeysCase{"XColumnNotAString", R"(, "xColumn": ["f"])", "\"xColumn\" must be a string"},
        // A trace's heading and key come with the trace, from the program.
        GraphKeysCase{"TraceColumns", R"(, "columns": ["f", "a"])", "unknown key \"columns\""},
        GraphKeysCase{"OptionalTraces", R"(, "optionalTraces": [3])",
                      "unknown key \"optionalTraces\""},
        GraphKeysCase{"SnapAndMargin", R"(, "yMargin": 1.25, "snapKey": "F", "snapMarker": 1)", ""},
        GraphKeysCase{"SnapMarkerName", R"(, "snapMarker": 1, "snapMarkerName": "the centre")", ""},
        GraphKeysCase{"SnapMarkerNameNotAString", R"(, "snapMarkerName": 1)",
                      "\"snapMarkerName\" must be a string"},
        GraphKeysCase{"MarginBelowOne", R"(, "yMargin": 0.5)",
                      "\"yMargin\" must be a factor from 1 to 1000"},
        GraphKeysCase{"SnapKeyOfTwoLetters", R"(, "snapKey": "Fx")",
                      "\"snapKey\" must be one letter or digit"},
        GraphKeysCase{"SnapKeyNotALetter", R"(, "snapKey": "+")",
                      "\"snapKey\" must be one letter or digit"},
        GraphKeysCase{"CursorReadoutNotAnId", R"(, "cursorReadouts": ["2"])",
                      "entry 1 of \"cursorReadouts\" must be a control id"},
        GraphKeysCase{"Bands", R"(, "bandsKey": "B")", ""},
        GraphKeysCase{"BandsKeyNotALetter", R"(, "bandsKey": "%")",
                      "\"bandsKey\" must be one letter or digit"},
        GraphKeysCase{"BandsKeyOfTwoLetters", R"(, "bandsKey": "BB")",
                      "\"bandsKey\" must be one letter or digit"},
        GraphKeysCase{"OneLetterForTwoKeys", R"(, "snapKey": "F", "bandsKey": "f")",
                      "the graph's keys must differ: \"F\" is used twice"},
        GraphKeysCase{"TraceReadouts", R"(, "traceReadoutsKey": "Z", "traceReadouts": [5])", ""},
        GraphKeysCase{"TraceReadoutsWithoutTheirKey", R"(, "traceReadouts": [5])",
                      "\"traceReadouts\" and \"traceReadoutsKey\" go together"},
        GraphKeysCase{"TraceReadoutsKeyAlone", R"(, "traceReadoutsKey": "Z")",
                      "\"traceReadouts\" and \"traceReadoutsKey\" go together"},
        GraphKeysCase{"TraceReadoutNotAnId", R"(, "traceReadoutsKey": "Z", "traceReadouts": [1.5])",
                      "entry 1 of \"traceReadouts\" must be a control id"},
        GraphKeysCase{"TraceReadoutsKeyNotALetter",
                      R"(, "traceReadoutsKey": "|Z|", "traceReadouts": [5])",
                      "\"traceReadoutsKey\" must be one letter or digit"},
        GraphKeysCase{"TraceReadoutsUnderTheBandsKey",
                      R"(, "bandsKey": "B", "traceReadoutsKey": "b", "traceReadouts": [5])",
                      "the graph's keys must differ: \"B\" is used twice"},
        GraphKeysCase{"TraceReadoutsUnderTheFrameKey",
                      R"(, "frameKey": "R", "traceReadoutsKey": "r", "traceReadouts": [5])",
                      "the graph's keys must differ: \"R\" is used twice"},
        GraphKeysCase{
            "TwoTraceReadoutGroups",
            R"(, "traceReadoutsKey": "Z", "traceReadouts": [5], "traceReadoutsKey2": "P", "traceReadouts2": [5])",
            ""},
        GraphKeysCase{"SecondTraceReadoutsWithoutTheirKey", R"(, "traceReadouts2": [5])",
                      "\"traceReadouts2\" and \"traceReadoutsKey2\" go together"},
        GraphKeysCase{
            "SecondTraceReadoutsUnderTheFirstsKey",
            R"(, "traceReadoutsKey": "Z", "traceReadouts": [5], "traceReadoutsKey2": "z", "traceReadouts2": [5])",
            "the graph's keys must differ: \"Z\" is used twice"},
        GraphKeysCase{"SecondTraceReadoutsUnderTheSnapKey",
                      R"(, "snapKey": "F", "traceReadoutsKey2": "f", "traceReadouts2": [5])",
                      "the graph's keys must differ: \"F\" is used twice"},
        GraphKeysCase{
            "SideAxis",
            R"(, "sideTitle": "Phase", "sideUnit": "°", "sideLow": -90, "sideHigh": 90, "sideStep": 45)",
            ""},
        GraphKeysCase{"SideStepNegative", R"(, "sideLow": -90, "sideHigh": 90, "sideStep": -45)",
                      kSideStepRefused},
        GraphKeysCase{"SideEndsReversed", R"(, "sideLow": 90, "sideHigh": -90, "sideStep": 45)",
                      kSideStepRefused},
        GraphKeysCase{"SideStepTooFine", R"(, "sideLow": -90, "sideHigh": 90, "sideStep": 1.5)",
                      kSideStepRefused},
        GraphKeysCase{"SideStepWithoutEnds", R"(, "sideStep": 45)", kSideStepRefused},
        GraphKeysCase{"Frame", R"(, "snapMarker": 1, "frameKey": "R", "frameBand": 1)", ""},
        GraphKeysCase{"FrameKeyOfTwoLetters", R"(, "frameKey": "RR")",
                      "\"frameKey\" must be one letter or digit"},
        GraphKeysCase{"FrameKeyAlsoTheBands", R"(, "bandsKey": "B", "frameKey": "b")",
                      "the graph's keys must differ: \"B\" is used twice"},
        GraphKeysCase{"FrameKeyAlsoTheSnap", R"(, "frameKey": "F", "snapKey": "F")",
                      "the graph's keys must differ: \"F\" is used twice"},
        GraphKeysCase{"FrameBandNegative", R"(, "frameBand": -1)",
                      "\"frameBand\" must be a whole number from 0 to 2147483647"},
        GraphKeysCase{"SpanCallback", R"(, "spanCallback": "SpanUpdate")", ""},
        GraphKeysCase{"SpanCallbackNotAString", R"(, "spanCallback": 1)",
                      "\"spanCallback\" must be a string"}),
    [](const auto& info) { return std::string(info.param.name); });

// The span callback is found by its name as a control's callback is, and
// stands beside it among the callbacks the control binds.
TEST(GraphKeys, TheSpanCallbackIsOneTheProgramHas)
{
    const QByteArray head = R"({"panels": [{"resource": 1, "title": "T", "controls": [)"
                            R"({"id": 5, "kind": "graph", "label": "g", "row": 0, "column": 0, )"
                            R"("callback": "CursorUpdate", "spanCallback": )";
    auto known = [](const QString& name) {
        return name == u"CursorUpdate" || name == u"SpanUpdate";
    };
    const LayoutResult r =
        ParseLayout(head + R"("SpanUpdate"}]}]})", QStringLiteral("t.uir"), known);
    ASSERT_TRUE(r.layout) << r.error.toStdString();
    QStringList bound;
    r.layout->panels[0].controls[0].forEachBound(
        [&](QLatin1StringView key, const QString& callback) { bound << key + u'=' + callback; });
    EXPECT_EQ(bound, (QStringList{"callback=CursorUpdate", "spanCallback=SpanUpdate"}));

    EXPECT_EQ(ParseLayout(head + R"("Resample"}]}]})", QStringLiteral("t.uir"), known).error,
              QStringLiteral("t.uir: panel 1, control 1 (id 5): unknown callback \"Resample\""));
}

TEST(GraphKeys, CursorReadoutsMustBeReadoutsOfThePanel)
{
    const QByteArray head =
        R"({"panels": [{"resource": 1, "title": "T", "controls": [)"
        R"({"id": 2, "kind": "readout", "label": "r", "row": 1, "column": 0},)"
        R"({"id": 3, "kind": "text", "label": "t", "row": 1, "column": 1},)"
        R"({"id": 5, "kind": "graph", "label": "g", "row": 0, "column": 0, "cursorReadouts": )";
    EXPECT_TRUE(ParseLayout(head + "[2]}]}]}", QStringLiteral("t.uir"), AnyCallback).layout);
    for (const char* id : {"3", "9"}) {
        const LayoutResult r =
            ParseLayout(head + '[' + id + "]}]}]}", QStringLiteral("t.uir"), AnyCallback);
        EXPECT_EQ(r.error, QStringLiteral("t.uir: panel 1, control id 5: \"cursorReadouts\" names "
                                          "control %1, which is not a readout of the panel")
                               .arg(QLatin1String(id)));
    }
}

TEST(GraphKeys, TraceReadoutsMustBeControlsOfThePanel)
{
    const QByteArray head = R"({"panels": [{"resource": 1, "title": "T", "controls": [)"
                            R"({"id": 3, "kind": "text", "label": "t", "row": 1, "column": 1},)"
                            R"({"id": 5, "kind": "graph", "label": "g", "row": 0, "column": 0, )"
                            R"("traceReadoutsKey": "Z", "traceReadouts": )";
    EXPECT_TRUE(ParseLayout(head + "[3]}]}]}", QStringLiteral("t.uir"), AnyCallback).layout)
        << "a caption as well as a read-out";
    const LayoutResult r = ParseLayout(head + "[3, 9]}]}]}", QStringLiteral("t.uir"), AnyCallback);
    EXPECT_EQ(r.error, QStringLiteral("t.uir: panel 1, control id 5: \"traceReadouts\" names "
                                      "control 9, which the panel does not have"));
}

} // namespace
