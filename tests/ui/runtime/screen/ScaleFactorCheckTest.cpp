#include <gtest/gtest.h>

#include "ScaleFactorCheck.h"

namespace {

TEST(ScaleFactorCheck, FactorsQtCannotUseAreNamedInOneLine)
{
    struct Case
    {
        const char* name;
        std::optional<QByteArray> scale;
        std::optional<QByteArray> screens;
        const char* expected; // empty when the environment is usable
    };
    const char* const scaleRange = "\": the scale factor must be a number from 0.1 to 10";
    const std::string badScale = std::string("QT_SCALE_FACTOR is \"");
    const Case cases[] = {
        {"nothing set", std::nullopt, std::nullopt, ""},
        {"set but empty", QByteArray(), QByteArray(), ""},
        {"one", "1", std::nullopt, ""},
        {"lowest", "0.1", std::nullopt, ""},
        {"highest", "10", std::nullopt, ""},
        {"fraction with spaces", " 1.5 ", std::nullopt, ""},
        {"zero", "0", std::nullopt, "0"},
        {"nan", "nan", std::nullopt, "nan"},
        {"infinite", "inf", std::nullopt, "inf"},
        {"negative", "-1", std::nullopt, "-1"},
        {"just below lowest", "0.099", std::nullopt, "0.099"},
        {"just above highest", "10.01", std::nullopt, "10.01"},
        {"not a number", "big", std::nullopt, "big"},
        {"number and text", "2x", std::nullopt, "2x"},
        {"control character", "\n", std::nullopt, "\\x0a"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> problem = ScaleEnvironmentProblem({c.scale, c.screens});
        if (*c.expected == '\0') {
            EXPECT_FALSE(problem) << c.name << ": " << problem->toStdString();
        } else {
            ASSERT_TRUE(problem) << c.name;
            EXPECT_EQ(problem->toStdString(), badScale + c.expected + scaleRange) << c.name;
        }
    }
}

TEST(ScaleFactorCheck, EachScreenFactorIsChecked)
{
    struct Case
    {
        const char* name;
        const char* screens;
        const char* badEntry; // empty when the list is usable
    };
    const Case cases[] = {
        {"plain list", "1;2", ""},
        {"named screens", "DP-1=1.25;HDMI-1=2", ""},
        {"trailing separator", "1;", ""},
        {"zero in a list", "1;0", "0"},
        {"named nan", "DP-1=1;HDMI-1=nan", "HDMI-1=nan"},
        {"name without factor", "DP-1=", "DP-1="},
    };
    for (const Case& c : cases) {
        const std::optional<QString> problem =
            ScaleEnvironmentProblem({std::nullopt, QByteArray(c.screens)});
        if (*c.badEntry == '\0') {
            EXPECT_FALSE(problem) << c.name << ": " << problem->toStdString();
        } else {
            ASSERT_TRUE(problem) << c.name;
            EXPECT_EQ(problem->toStdString(),
                      std::string("QT_SCREEN_SCALE_FACTORS holds \"") + c.badEntry +
                          "\": each screen's factor must be a number from 0.1 to 10")
                << c.name;
        }
    }
}

} // namespace
