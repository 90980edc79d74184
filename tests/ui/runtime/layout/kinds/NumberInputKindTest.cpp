#include <gtest/gtest.h>

#include "LayoutFile.h"

namespace {

bool AnyCallback(const QString&)
{
    return true;
}

// The controls an input marks while its text is refused, and the note it marks them with.
struct RefusedMarksCase
{
    const char* name;
    const char* keys;
    const char* fault; // empty: the layout loads
};

class RefusedMarks : public ::testing::TestWithParam<RefusedMarksCase>
{
};

TEST_P(RefusedMarks, NameOtherControlsOfThePanelAndSayWhy)
{
    const RefusedMarksCase& c = GetParam();
    const QByteArray text =
        QByteArray(R"({"panels": [{"resource": 3, "title": "T", "controls": [)"
                   R"({"id": 2, "kind": "readout", "label": "r", "row": 1, "column": 0},)"
                   R"({"id": 3, "kind": "index", "label": "u", "row": 1, "column": 1, "for": 2},)"
                   R"({"id": 5, "kind": "number", "label": "t", "row": 0, "column": 0)") +
        c.keys + "}]}]}";
    const LayoutResult r = ParseLayout(text, QStringLiteral("t.uir"), AnyCallback);
    if (*c.fault == '\0') {
        ASSERT_TRUE(r.layout) << r.error.toStdString();
        const auto* input = r.layout->panel(3)->control(5)->as<NumberInputKind>();
        ASSERT_TRUE(input);
        EXPECT_EQ(input->stale.ids.empty(), input->staleNote.isEmpty());
    } else {
        EXPECT_FALSE(r.layout);
        EXPECT_EQ(r.error, QString::fromUtf8(c.fault));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RefusedMarks,
    ::testing::Values(
        RefusedMarksCase{"None", "", ""},
        RefusedMarksCase{"NumberAndUnit", R"(, "staleControls": [2, 3], "staleNote": "Old")", ""},
        RefusedMarksCase{"WithoutANote", R"(, "staleControls": [2])",
                         "t.uir: panel 3, control 3 (id 5): \"staleControls\" needs a "
                         "\"staleNote\" saying why they are out of date"},
        RefusedMarksCase{"NotAnId", R"(, "staleControls": [2.5], "staleNote": "Old")",
                         "t.uir: panel 3, control 3 (id 5): entry 1 of \"staleControls\" must be "
                         "a control id"},
        RefusedMarksCase{"NotOfThePanel", R"(, "staleControls": [2, 9], "staleNote": "Old")",
                         "t.uir: panel 3, control id 5: \"staleControls\" names control 9, "
                         "which is not another control of the panel"},
        RefusedMarksCase{"ItsOwnId", R"(, "staleControls": [5], "staleNote": "Old")",
                         "t.uir: panel 3, control id 5: \"staleControls\" names control 5, "
                         "which is not another control of the panel"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
