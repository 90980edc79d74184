#pragma once

#include <QString>

// A run of a text by its offsets in UTF-16 units, the end not included.
struct TextSpan
{
    int start = 0;
    int end = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Which run a client asks for: the one holding an offset, or its neighbour.
enum class TextSide { Before, At, After };

// The run of `text` before, at or after `offset` (0 to the text's size), for
// AT-SPI's text boundary numbers: 0 a character, 1 and 2 a word, 3 and 4 a
// sentence, 5 and 6 a line; any other number reads as a character, as Qt's
// bridge reads it. Runs are those of Qt's own answers: a word run is a word or
// the gap between two, as Qt's boundary finder marks their starts and ends.
// At the end of the text the run is the last one (the last word of "6.28318"
// is all of it), but no character, and the empty line after a closing line
// break; where there is no run before or after, the
// answer is the empty run at that end of the text.
TextSpan TextRun(const QString& text, int offset, quint32 boundary, TextSide side);
