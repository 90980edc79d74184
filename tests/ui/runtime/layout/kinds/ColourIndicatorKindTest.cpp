#include <gtest/gtest.h>

#include "LayoutFile.h"
#include "ReadLayoutFile.h"

namespace {

bool AnyCallback(const QString&)
{
    return true;
}

struct StaleControlsCase
{
    const char* name;
    const char* list;
    const char* fault; // empty: the layout loads
};

class StaleControls : public ::testing::TestWithParam<StaleControlsCase>
{
};

TEST_P(StaleControls, NameOtherControlsOfThePanel)
{
    const StaleControlsCase& c = GetParam();
    const QByteArray text =
        QByteArray(R"({"panels": [{"resource": 2, "title": "T", "controls": [)"
                   R"({"id": 2, "kind": "readout", "label": "r", "row": 1, "column": 0},)"
                   R"({"id": 3, "kind": "text", "label": "t", "row": 1, "column": 1},)"
                   R"({"id": 5, "kind": "indicator", "label": "s", "row": 0, "column": 0, )"
                   R"("states": [{"colour": "#FF0000", "staleNote": "Old"}], "staleControls": )") +
        c.list + "}]}]}";
    const LayoutResult r = ParseLayout(text, QStringLiteral("t.uir"), AnyCallback);
    if (*c.fault == '\0') {
        ASSERT_TRUE(r.layout) << r.error.toStdString();
    } else {
        EXPECT_FALSE(r.layout);
        EXPECT_EQ(r.error, QString::fromUtf8(c.fault));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, StaleControls,
    ::testing::Values(
        StaleControlsCase{"AnyKind", "[2, 3]", ""}, StaleControlsCase{"None", "[]", ""},
        StaleControlsCase{"NotAnId", R"(["2"])",
                          "t.uir: panel 2, control 3 (id 5): entry 1 of \"staleControls\" must be "
                          "a control id"},
        StaleControlsCase{"NotOfThePanel", "[2, 9]",
                          "t.uir: panel 2, control id 5: \"staleControls\" names control 9, "
                          "which is not another control of the panel"},
        StaleControlsCase{"ItsOwnId", "[5]",
                          "t.uir: panel 2, control id 5: \"staleControls\" names control 5, "
                          "which is not another control of the panel"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
