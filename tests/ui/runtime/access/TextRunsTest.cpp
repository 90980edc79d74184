#include <gtest/gtest.h>

#include <QString>

#include "TextRuns.h"

namespace {

constexpr quint32 kCharacter = 0;
constexpr quint32 kWordStart = 1;
constexpr quint32 kWordEnd = 2;
constexpr quint32 kSentenceStart = 3;
constexpr quint32 kSentenceEnd = 4;
constexpr quint32 kLineStart = 5;
constexpr quint32 kLineEnd = 6;

struct RunCase
{
    const char16_t* text;
    int offset;
    quint32 boundary;
    TextSide side;
    TextSpan expected;
    const char* why;
};

// Word runs are words and the gaps between them, as Qt's own answers give
// them; the cases at a text's end and in a gap that opens it are those where
// Qt's walk never ends.
const RunCase kRunCases[] = {
    {u"5.03293 kHz", 3, kWordStart, TextSide::At, {0, 7}, "a number is one word"},
    {u"5.03293 kHz", 7, kWordStart, TextSide::At, {7, 8}, "the gap between two words"},
    {u"5.03293 kHz", 11, kWordStart, TextSide::At, {8, 11}, "at the end, the last word"},
    {u"5.03293 kHz", 11, kWordStart, TextSide::Before, {8, 11}, "the end is a word's end"},
    {u"5.03293 kHz", 8, kWordStart, TextSide::Before, {7, 8}, "the run before a word"},
    {u"5.03293 kHz", 3, kWordStart, TextSide::Before, {0, 0}, "nothing before the first"},
    {u"5.03293 kHz", 3, kWordStart, TextSide::After, {7, 8}, "the run after a word"},
    {u"5.03293 kHz", 8, kWordStart, TextSide::After, {11, 11}, "nothing after the last"},
    {u"6.28318", 7, kWordStart, TextSide::At, {0, 7}, "the caret after a field's last word"},
    {u"6.28318", 7, kWordEnd, TextSide::At, {0, 7}, "word ends read as word starts"},
    {u"6.28318", 7, kSentenceStart, TextSide::At, {0, 7}, "at the end, the last sentence"},
    {u"6.28318", 7, kCharacter, TextSide::At, {7, 7}, "no character at the end"},
    {u"6.28318", 7, kCharacter, TextSide::Before, {6, 7}, "the last character"},
    {u"6.28318", 3, kCharacter, TextSide::At, {3, 4}, "one character"},
    {u"6.28318", 3, 7, TextSide::At, {3, 4}, "a boundary AT-SPI has not reads as a character"},
    {u"6.28318", 3, 0xFFFFFFFFu, TextSide::After, {4, 5}, "so does the largest"},
    {u"+7.30 %", 0, kWordStart, TextSide::At, {0, 1}, "the sign before the first word"},
    {u"+7.30 %", 7, kWordStart, TextSide::At, {5, 7}, "a gap that closes the text"},
    {u"+7.30 %", 7, kWordStart, TextSide::Before, {1, 5}, "the end lies in the closing gap"},
    {u"+7.30 %", 0, kWordStart, TextSide::After, {1, 5}, "the word after the sign"},
    {u"+7.30 %", 5, kWordStart, TextSide::After, {7, 7}, "nothing after the closing gap"},
    {u"\u22123.14 %", 0, kWordStart, TextSide::At, {0, 1}, "a minus sign opens it too"},
    {u"  1 k\u03a9 ", 1, kWordStart, TextSide::At, {0, 2}, "a gap of two spaces is one run"},
    {u"  1 k\u03a9 ", 5, kWordStart, TextSide::At, {4, 6}, "a prefix and a unit make one word"},
    {u"x\U0001F600y", 2, kCharacter, TextSide::At, {1, 3}, "a pair of UTF-16 units is one"},
    {u"x\U0001F600y", 0, kCharacter, TextSide::After, {1, 3}, "the pair after the first"},
    {u"a. B c. D", 4, kSentenceStart, TextSide::At, {3, 8}, "the sentence holding the offset"},
    {u"a. B c. D", 9, kSentenceEnd, TextSide::At, {8, 9}, "at the end, the last sentence"},
    {u"a. B c. D", 9, kSentenceStart, TextSide::Before, {8, 9}, "a sentence ends at the end"},
    {u"a. B c. D", 1, kSentenceStart, TextSide::After, {3, 8}, "the next sentence"},
    {u"ab\ncd", 1, kLineStart, TextSide::At, {0, 3}, "a line holds its line break"},
    {u"ab\ncd", 5, kLineEnd, TextSide::At, {3, 5}, "at the end, the last line"},
    {u"ab\ncd", 5, kLineStart, TextSide::Before, {0, 3}, "the line before"},
    {u"ab\ncd", 0, kLineStart, TextSide::After, {3, 5}, "the line after"},
    {u"ab\n", 3, kLineStart, TextSide::At, {3, 3}, "an empty line after a closing break"},
    {u"1 k\u03a9", 4, kLineStart, TextSide::At, {0, 4}, "a single line is all of the text"},
    {u"1 k\u03a9", 2, kLineStart, TextSide::Before, {0, 0}, "nothing before a single line"},
    {u"", 0, kWordStart, TextSide::At, {0, 0}, "an empty text has no runs"},
    {u"", 0, kCharacter, TextSide::After, {0, 0}, "nor after one"},
};

TEST(TextRun, FindsTheRunBeforeAtOrAfterAnOffset)
{
    for (const RunCase& c : kRunCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(TextRun(text, c.offset, c.boundary, c.side), c.expected)
            << c.why << ": \"" << text.toStdString() << "\" offset " << c.offset << " boundary "
            << c.boundary << " side " << static_cast<int>(c.side);
    }
}

// Texts as the program shows them, and some it could be sent.
const char16_t* const kTexts[] = {u"6.28318",      u"+7.30 %",        u"5.03293 kHz",
                                  u"\u22123.14 %", u"31.6228 \u03a9", u"nicht definiert",
                                  u"  1 k\u03a9 ", u"x\U0001F600y",   u"a. B c. D",
                                  u"ab\ncd",       u"ab\n",           u"2.0e3"};

// For every offset and every boundary: the runs lie in the text, the run at an
// offset holds it, the runs before and after meet it, and the runs at the
// offsets of a text tile it from start to end.
TEST(TextRun, RunsLieInTheTextAndTileItAroundEveryOffset)
{
    for (const char16_t* raw : kTexts) {
        const QString text = QString::fromUtf16(raw);
        const int size = static_cast<int>(text.size());
        for (quint32 boundary = 0; boundary <= 7; ++boundary) {
            const auto where = [&](int offset) {
                return QStringLiteral("\"%1\" offset %2 boundary %3")
                    .arg(text)
                    .arg(offset)
                    .arg(boundary)
                    .toStdString();
            };
            int tiled = 0;
            for (int offset = 0; offset <= size; ++offset) {
                const TextSpan before = TextRun(text, offset, boundary, TextSide::Before);
                const TextSpan at = TextRun(text, offset, boundary, TextSide::At);
                const TextSpan after = TextRun(text, offset, boundary, TextSide::After);
                for (const TextSpan& run : {before, at, after}) {
                    EXPECT_TRUE(0 <= run.start && run.start <= run.end && run.end <= size)
                        << where(offset);
                }
                if (offset == size) {
                    EXPECT_EQ(at.end, size) << where(offset);
                    EXPECT_EQ(after, (TextSpan{size, size})) << where(offset);
                    continue;
                }
                EXPECT_TRUE(at.start <= offset && offset < at.end) << where(offset);
                if (before.end > before.start) {
                    EXPECT_EQ(before.end, at.start) << where(offset);
                } else {
                    EXPECT_EQ(at.start, 0) << where(offset) << ": a run before the first";
                }
                if (after.end > after.start) {
                    EXPECT_EQ(after.start, at.end) << where(offset);
                } else {
                    EXPECT_EQ(at.end, size) << where(offset) << ": a run after the last";
                }
                if (at.start == offset) {
                    EXPECT_EQ(at.start, tiled) << where(offset) << ": a gap between runs";
                    tiled = at.end;
                }
            }
            EXPECT_EQ(tiled, size) << where(size) << ": the runs stop short of the end";
        }
    }
}

TEST(TextRun, TakesAnOffsetOutsideTheTextAsItsNearestEnd)
{
    const QString text = QStringLiteral("5.03293 kHz");
    EXPECT_EQ(TextRun(text, -5, kWordStart, TextSide::At),
              TextRun(text, 0, kWordStart, TextSide::At));
    EXPECT_EQ(TextRun(text, 99, kWordStart, TextSide::At),
              TextRun(text, 11, kWordStart, TextSide::At));
}

} // namespace
