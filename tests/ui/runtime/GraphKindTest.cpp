/*
 * Checks the keys that belong to a graph control: its two units and its column titles. Table rows
 * append keys to a small layout held in memory, which must load or fail with a given error, and a
 * last test reads the program's own layout file and compares the values that arrive in GraphKind.
 */
#include <gtest/gtest.h>

#include "LayoutFile.h"
#include "ReadLayoutFile.h"
#include "RowNames.h"
#include "controls/GraphKind.h"

namespace {

using row_names::PrintTo;

// Accepts any name, so that no layout here is refused for its callbacks.
bool AnyCallback(const QString&)
{
    return true;
}

struct GraphKeysCase
{
    const char* name;
    // Pasted in after the last common key, so a text that is not empty must begin with a comma.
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
        // The panel is named by its resource number and the control by its position counted from
        // 1, followed by its id. Columns count from 1 too: in ["f", 2] the fault is in column 2.
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("t.uir: panel 1, control 1 (id 5): ")))
            << r.error.toStdString();
        EXPECT_TRUE(r.error.endsWith(QString::fromUtf8(c.fault))) << r.error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GraphKeys,
    ::testing::Values(
        GraphKeysCase{"NoneOfThem", "", ""},
        GraphKeysCase{"All", R"(, "xUnit": "Hz", "yUnit": "Ω", "columns": ["f", "a", "b"])", ""},
        GraphKeysCase{"UnitNotAString", R"(, "xUnit": 3)", "\"xUnit\" must be a string"},
        GraphKeysCase{"ColumnsNotAList", R"(, "columns": "f")", "\"columns\" must be a list"},
        GraphKeysCase{"ColumnNotAString", R"(, "columns": ["f", 2])",
                      "column 2 of \"columns\" must be a string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphKeys, TheProgramsChartHasUnitsAndColumnTitles)
{
    const LayoutResult r = ReadLayoutFile(QStringLiteral(ONDEL_LAYOUT_FILE), AnyCallback);
    ASSERT_TRUE(r.layout) << r.error.toStdString();
    const GraphKind* graph = nullptr;
    // Keeps the first graph found; as gives null for a control of another kind. The pointer leads
    // into r.layout, so r must outlive it.
    for (const ControlDesc& c : r.layout->panel(1)->controls) {
        graph = graph ? graph : c.as<GraphKind>();
    }
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->xUnit, QStringLiteral("Hz"));
    EXPECT_EQ(graph->yUnit, QStringLiteral("Ω"));
    EXPECT_EQ(graph->columns, QStringList({QStringLiteral("f (Hz)"), QStringLiteral("XL (Ω)"),
                                           QStringLiteral("XC (Ω)")}));
}

} // namespace
