#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarkedTexts.h"

namespace {

struct MarkedCase
{
    const char* name;
    const char* source;
    std::vector<std::string> texts;
};

void PrintTo(const MarkedCase& c, std::ostream* os)
{
    *os << c.name;
}

class Marked : public ::testing::TestWithParam<MarkedCase>
{
};

TEST_P(Marked, FindsEachMarkedTextAsTheCompilerMakesIt)
{
    const MarkedTexts found = FindMarkedTexts(GetParam().source);
    EXPECT_EQ(found.error, "");
    EXPECT_EQ(found.texts, GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Marked,
    ::testing::Values(
        MarkedCase{"One", R"(MessagePopup(Translatable("Title"), "plain");)", {"Title"}},
        MarkedCase{"Several", R"(f(Translatable("A"), Translatable ( "B" ));)", {"A", "B"}},
        MarkedCase{"Joined",
                   "Translatable(\"Resonant frequency \"\n   \"value.\")",
                   {"Resonant frequency value."}},
        MarkedCase{"CommentsBetweenParts", "Translatable(/* a */ \"x\" // b\n \"y\")", {"xy"}},
        MarkedCase{"Escapes", R"(Translatable("say \"hi\"\\ \n\tend"))", {"say \"hi\"\\ \n\tend"}},
        MarkedCase{"Utf8", "Translatable(\"f₀ in Ω\")", {"f₀ in Ω"}},
        MarkedCase{"NotInsideStrings", "s(\"Translatable(\\\"no\\\")\"); c('\"');", {}},
        MarkedCase{"NotInsideComments", "// Translatable(\"no\")\n/* Translatable(\"no\") */", {}},
        MarkedCase{"NotPartOfAnotherName", R"(IsTranslatable("no"); Translatable_("no");)", {}},
        MarkedCase{"NameAlone", "auto mark = &Translatable;", {}}));

TEST(MarkedTexts, RefusesAMarkOnAnythingButStringLiterals)
{
    for (const char* source : {"\nTranslatable(name)", "\nTranslatable(\"a\" + b)",
                               "\nTranslatable()", "\nTranslatable(u8\"a\")"}) {
        const MarkedTexts found = FindMarkedTexts(source);
        EXPECT_EQ(found.error, "line 2: Translatable takes string literals only") << source;
    }
    EXPECT_EQ(FindMarkedTexts("Translatable(\"open").error,
              "line 1: a string literal that cannot be read");
    EXPECT_EQ(FindMarkedTexts(R"(Translatable("\x41"))").error,
              "line 1: a string literal that cannot be read");
}

TEST(MarkedTexts, WritesLiteralsThatReadBackAsTheText)
{
    const std::string text = "say \"hi\"\\ \n\tΩ";
    const std::string literal = CppLiteral(text);
    EXPECT_EQ(literal, R"("say \"hi\"\\ \n\tΩ")");
    const MarkedTexts back = FindMarkedTexts("Translatable(" + literal + ")");
    EXPECT_EQ(back.texts, std::vector<std::string>{text});
}

} // namespace
