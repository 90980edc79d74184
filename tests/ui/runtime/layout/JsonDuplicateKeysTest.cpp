/*
 * Checks the scan of a layout's JSON text for a key repeated within one object, a raw control
 * character in a string, or nesting beyond the parser's limit. Scan passes the bytes to
 * FindDuplicateKey and turns the fault into a message under a fixed file name, or into an empty
 * string if there is none. The tests compare whole messages, so line, column and wording are all
 * pinned here.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include "JsonDuplicateKeys.h"

namespace {

std::string Scan(const QByteArray& json)
{
    const std::optional<JsonKeyFault> fault = FindDuplicateKey(json);
    return fault ? fault->message(QStringLiteral("Ondel.uir")).toStdString() : std::string();
}

TEST(JsonDuplicateKeys, FirstRepeatedKeyIsNamedAtItsPlace)
{
    struct Case
    {
        const char* name;
        const char* json;
        const char* expected; // empty when no key repeats
    };
    const Case cases[] = {
        {"distinct keys", R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})", ""},
        {"same key in sibling objects", R"([{"id": 1}, {"id": 1}])", ""},
        {"value equal to a key", R"({"a": "a", "b": "a"})", ""},
        {"top level", R"({"panels": [], "panels": []})",
         R"(Ondel.uir:1:16: duplicate key "panels")"},
        {"in a nested object",
         "{\"p\": [\n  {\"callback\": \"Calculate\", \"callback\": \"Quit\"}]}",
         R"(Ondel.uir:2:29: duplicate key "callback")"},
        {"after a nested object", R"({"a": {"b": 1}, "a": 2})",
         R"(Ondel.uir:1:17: duplicate key "a")"},
        {"first of two repeats", R"({"x": 1, "y": 2, "y": 3, "x": 4})",
         R"(Ondel.uir:1:18: duplicate key "y")"},
        {"escaped letter", R"({"a": 1, "\u0061": 2})", R"(Ondel.uir:1:10: duplicate key "a")"},
        {"escaped quote", R"({"a\"": 1, "a\u0022": 2})", R"(Ondel.uir:1:12: duplicate key "a\"")"},
        {"surrogate pair and UTF-8", "{\"\xF0\x9F\x98\x80\": 1, \"\\ud83d\\ude00\": 2}",
         "Ondel.uir:1:13: duplicate key \"\xF0\x9F\x98\x80\""},
        {"newline in the key", R"({"a\nb": 1, "a\u000ab": 2})",
         R"(Ondel.uir:1:13: duplicate key "a\u000ab")"},
        {"different escapes, different keys", R"({"a\n": 1, "a\t": 2, "a/": 3, "a\/x": 4})", ""},
        {"brace inside a string", R"({"a": "}", "a": 1})", R"(Ondel.uir:1:12: duplicate key "a")"},
        {"column in bytes after UTF-8", "{\"Ω\": 1, \"Ω\": 2}",
         "Ondel.uir:1:11: duplicate key \"Ω\""},
        {"unterminated string", R"({"a": 1, "a)", ""},
        {"not JSON at all", "\x01\x02}}]]\"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scan(c.json), c.expected) << c.name;
    }
}

// JSON allows characters below U+0020 in a string only escaped; QJsonDocument lets
// them through raw, so the scan refuses each at the character itself.
TEST(JsonDuplicateKeys, RawControlCharactersInStringsAreRefusedAtTheirPlace)
{
    struct Case
    {
        const char* name;
        // A QByteArray because of the NUL case: a plain C string would end at the NUL, while the
        // explicit length of 10 keeps the bytes after it.
        QByteArray json;
        const char* expected;
    };
    // One fault is returned, so the earlier one wins: a raw CR ahead of a repeated key hides the
    // repeat. A raw newline still belongs to the line it ends, hence 1:9.
    const Case cases[] = {
        {"newline in a value", "{\"a\": \"x\ny\"}",
         "Ondel.uir:1:9: raw control character U+000A "
         "inside a string: JSON allows it only as \\u000a"},
        {"NUL in a key", QByteArray("{\"a\0b\": 1}", 10),
         "Ondel.uir:1:4: raw control character U+0000 inside a string: JSON allows it only as "
         "\\u0000"},
        {"tab", "{\"a\": \"\t\"}",
         "Ondel.uir:1:8: raw control character U+0009 inside a string: JSON allows it only as "
         "\\u0009"},
        {"unit separator on line 3", "{\n\"a\": 1,\n\"b\": \"\x1f\"}",
         "Ondel.uir:3:7: raw control character U+001F inside a string: JSON allows it only as "
         "\\u001f"},
        {"before a repeated key", "{\"a\": \"\r\", \"a\": 2}",
         "Ondel.uir:1:8: raw control character U+000D inside a string: JSON allows it only as "
         "\\u000d"},
        {"escaped, not raw", R"({"a": "x\ny\u0000\t"})", ""},
        {"between tokens, not in a string", "{\"a\":\t1,\r\n\"b\": 2}", ""},
        {"DEL and above are allowed raw", "{\"a\": \"\x7f\xc2\x80\"}", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scan(c.json), c.expected) << c.name;
    }
}

// A repeated key is placed on its own line whatever ends the lines before it.
TEST(JsonDuplicateKeys, LineEndsOfEveryStyleCountOnce)
{
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        const QByteArray json = "{" + end + "\"a\": 1," + end + end + "  \"a\": 2" + end + "}";
        EXPECT_EQ(Scan(json), "Ondel.uir:4:3: duplicate key \"a\"")
            << QByteArray(end).replace('\r', "CR").replace('\n', "LF").toStdString();
    }
    // One line, then a CR at the very end of the bytes.
    EXPECT_EQ(PlaceOf("ab\r", 3).line, 2);
    EXPECT_EQ(PlaceOf("ab\r\n", 3).line, 1);
    EXPECT_EQ(PlaceOf("ab\r\n", 4).line, 2);
}

TEST(JsonDuplicateKeys, NestingLimitIsTheJsonParsersOwn)
{
    auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    auto parserTakes = [](const QByteArray& json) {
        QJsonParseError error;
        QJsonDocument::fromJson(json, &error);
        return error.error == QJsonParseError::NoError;
    };
    // Ties the constant to the Qt in use from both sides, so a changed limit in the parser shows
    // up here.
    EXPECT_TRUE(parserTakes(nested(kJsonNestingLimit)));
    EXPECT_FALSE(parserTakes(nested(kJsonNestingLimit + 1)));

    EXPECT_EQ(Scan(nested(kJsonNestingLimit)), "");
    EXPECT_EQ(Scan(nested(kJsonNestingLimit + 1)),
              "Ondel.uir:1:1025: nested deeper than 1024 levels");
    // Far deeper than any stack would survive if the scan recursed.
    EXPECT_EQ(Scan(QByteArray(10'000'000, '{')),
              "Ondel.uir:1:1025: nested deeper than 1024 levels");
}

TEST(JsonDuplicateKeys, RepeatAfterManyKeysIsFound)
{
    constexpr int kKeys = 200'000;
    QByteArray json = "{";
    for (int i = 0; i < kKeys; ++i) {
        json += "\"k" + QByteArray::number(i) + "\": 0,\n";
    }
    json += "\"k123456\": 1}";
    EXPECT_EQ(Scan(json), "Ondel.uir:200001:1: duplicate key \"k123456\"");
}

TEST(JsonDuplicateKeys, ProgramLayoutRepeatsNoKey)
{
    QFile file(QStringLiteral(ONDEL_LAYOUT_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray layout = file.readAll();
    EXPECT_EQ(Scan(layout), "");
    // The same file with one control's callback given twice.
    QByteArray edited = layout;
    const QByteArray bound = "\"callback\": \"Calculate\"";
    const qsizetype at = edited.indexOf(bound);
    // The edit depends on this exact spelling in the layout; indexOf gives -1 when it is absent.
    ASSERT_GE(at, 0);
    edited.insert(at + bound.size(), ", \"callback\": \"QuitCallback\"");
    const QByteArray before = edited.left(at);
    const qsizetype line = before.count('\n') + 1;
    // The 2 skips the comma and space up to the inserted key's quote. On the first line
    // lastIndexOf gives -1, which makes the line start 0. With a line starting at offset 100 and
    // the 23 bytes of bound at 104, the column is 104 + 23 + 2 - 100 + 1 = 30.
    const qsizetype column = at + bound.size() + 2 - (before.lastIndexOf('\n') + 1) + 1;
    EXPECT_EQ(Scan(edited), "Ondel.uir:" + std::to_string(line) + ":" + std::to_string(column) +
                                ": duplicate key \"callback\"");
}

} // namespace
