#pragma once

#include <optional>

#include <QByteArrayView>
#include <QString>

// QJsonDocument keeps the last of two equal keys in an object and drops the
// first without a word, so an edit that repeats a key would silently change the
// layout. This scan finds such repeats in the file's own bytes.

// Objects and arrays nested deeper than this are refused; QJsonDocument refuses
// the same depth, so every document it reads can also be scanned.
inline constexpr int kJsonNestingLimit = 1024;

// A place in the file: line and column from 1, the column in bytes; LF, CRLF and a
// lone CR each end a line.
struct JsonPlace
{
    qsizetype line = 1;
    qsizetype column = 1;
};
JsonPlace PlaceOf(QByteArrayView bytes, qsizetype offset);

struct JsonKeyFault
{
    qsizetype line = 0;   // from 1
    qsizetype column = 0; // from 1, in bytes, as in QJsonDocument's syntax errors
    QString what;         // e.g. duplicate key "callback"

    // "<file>:<line>:<column>: <what>"
    QString message(const QString& fileName) const;
};

// The first key that repeats an earlier key of the same object, at the repeat's
// opening quote; keys are compared after their escapes are decoded, so "a" and
// "\u0061" are the same key. Also refuses nesting deeper than kJsonNestingLimit
// and a raw control character (below U+0020) inside a string, which JSON forbids
// and QJsonDocument lets through, at the character.
// Bytes that are not JSON are skipped over without fault: reporting them is the
// JSON parser's job. Takes time linear in the input and no recursion.
std::optional<JsonKeyFault> FindDuplicateKey(QByteArrayView bytes);
