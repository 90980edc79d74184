#include <string>

#include <QByteArray>

#include <gtest/gtest.h>

#include "IdsHeaders.h"
#include "LayoutFile.h"

namespace {

// Whether the text holds the part, with the text shown where it does not.
::testing::AssertionResult Holds(const std::string& text, const std::string& part)
{
    if (text.find(part) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no \"" << part << "\" in:\n" << text;
}

LayoutDesc Read(const char* text)
{
    const LayoutResult r =
        ParseLayout(QByteArray(text), QStringLiteral("t.uir"), [](const QString&) { return true; });
    if (!r.layout) {
        ADD_FAILURE() << r.error.toStdString();
        return {};
    }
    return *r.layout;
}

// A calculator panel with a named input, a named hidden read-out, a named
// command and an unnamed caption, beside a chart panel without names.
constexpr const char* kLayout = R"({"panels": [
  {"resource": 1, "title": "Chart", "controls": [
    {"id": 5, "kind": "text", "label": "x", "row": 0, "column": 0}]},
  {"resource": 2, "name": "Calc", "title": "Calculator", "controls": [
    {"id": 5, "name": "Resistance", "kind": "number", "label": "R", "row": 0, "column": 0},
    {"id": 100, "kind": "text", "label": "Results", "row": 1, "column": 0},
    {"id": 23, "name": "CalculateButton", "kind": "command", "label": "Go", "row": 2, "column": 0},
    {"id": 2, "name": "Cursor", "kind": "readout", "label": "c", "row": 3, "column": 0, "hidden": true}]}]})";

TEST(IdsHeaders, GiveEachNamedPanelAndControlItsConstant)
{
    const IdsResult made = MakeIdsHeaders(Read(kLayout), "t.uir");
    ASSERT_TRUE(made.headers) << made.error;
    const std::string& ids = made.headers->panelIds;
    EXPECT_TRUE(Holds(ids, "t.uir"));
    EXPECT_TRUE(Holds(ids, "#pragma once\n"));
    EXPECT_TRUE(Holds(ids, "\ninline constexpr int kCalcPanelResource = 2;\n"));
    EXPECT_TRUE(Holds(ids, "\ninline constexpr int kCalcResistance = 5;\n"));
    EXPECT_TRUE(Holds(ids, "\ninline constexpr int kCalcCalculateButton = 23;\n"));
    EXPECT_TRUE(Holds(ids, "\ninline constexpr int kCalcCursor = 2;\n"));
    EXPECT_FALSE(Holds(ids, "= 100;")) << "an unnamed control";
    EXPECT_FALSE(Holds(ids, "= 1;")) << "an unnamed panel";
}

TEST(IdsHeaders, NeedEachNamedControlButACommandOfItsKindShownAsTheLayoutShowsIt)
{
    const IdsResult made = MakeIdsHeaders(Read(kLayout), "t.uir");
    ASSERT_TRUE(made.headers) << made.error;
    const std::string& needs = made.headers->neededControls;
    EXPECT_TRUE(Holds(needs, "#include \"PanelIds.h\"\n"));
    EXPECT_TRUE(Holds(needs, "std::array<ControlNeed, 2> kNeededControls"));
    EXPECT_TRUE(Holds(
        needs, "\n    {kCalcPanelResource, kCalcResistance, 0x1u /* \"number\" */, true},\n"));
    EXPECT_TRUE(
        Holds(needs, "\n    {kCalcPanelResource, kCalcCursor, 0x4u /* \"readout\" */, false},\n"));
    EXPECT_FALSE(Holds(needs, "kCalcCalculateButton"));
}

TEST(IdsHeaders, ALayoutWithoutNamesNeedsNothing)
{
    const IdsResult made = MakeIdsHeaders(
        Read(R"({"panels": [{"resource": 1, "title": "T", "controls": []}]})"), "t.uir");
    ASSERT_TRUE(made.headers) << made.error;
    EXPECT_FALSE(Holds(made.headers->panelIds, "inline constexpr"));
    EXPECT_TRUE(Holds(made.headers->neededControls, "std::array<ControlNeed, 0>"));
}

struct Refusal
{
    const char* name;
    const char* layout;
    const char* error;
};

void PrintTo(const Refusal& c, std::ostream* os)
{
    *os << c.name;
}

const Refusal kRefusals[] = {
    {"NamedControlOnAnUnnamedPanel",
     R"({"panels": [{"resource": 2, "title": "T", "controls": [
        {"id": 7, "name": "Status", "kind": "text", "label": "x", "row": 0, "column": 0}]}]})",
     "t.uir: panel 2, control id 7: is named Status on a panel without a \"name\", which its "
     "constant begins with"},
    {"NamesThatRunTogether",
     R"({"panels": [
        {"resource": 1, "name": "Ca", "title": "T", "controls": [
          {"id": 4, "name": "LcX", "kind": "text", "label": "x", "row": 0, "column": 0}]},
        {"resource": 3, "name": "CaLc", "title": "T", "controls": [
          {"id": 1, "name": "X", "kind": "text", "label": "x", "row": 0, "column": 0}]}]})",
     "t.uir: panel 3, control id 1: its constant kCaLcX is another name's too"},
    {"ControlNamedAsThePanelsResource",
     R"({"panels": [{"resource": 2, "name": "Calc", "title": "T", "controls": [
        {"id": 1, "name": "PanelResource", "kind": "text", "label": "x", "row": 0, "column": 0}]}]})",
     "t.uir: panel 2, control id 1: its constant kCalcPanelResource is another name's too"},
    {"PanelNamedAsAnotherPanelsControl",
     R"({"panels": [
        {"resource": 1, "name": "Ab", "title": "T", "controls": [
          {"id": 1, "name": "CPanelResource", "kind": "text", "label": "x", "row": 0, "column": 0}]},
        {"resource": 2, "name": "AbC", "title": "T", "controls": []}]})",
     "t.uir: panel 1, control id 1: its constant kAbCPanelResource is another name's too"},
};

class IdsRefusal : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(IdsRefusal, NamesTheFilePlaceAndFaultInOneLine)
{
    const IdsResult made = MakeIdsHeaders(Read(GetParam().layout), "t.uir");
    EXPECT_FALSE(made.headers);
    EXPECT_EQ(made.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Layouts, IdsRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
