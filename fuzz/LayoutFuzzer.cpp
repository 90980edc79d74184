#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include "JsonDuplicateKeys.h"
#include "LayoutFile.h"
#include "ProgramNeeds.h"

namespace {

// The byte a line and column (from 1, the column in bytes) name, with LF, CRLF and
// a lone CR each ending a line; -1 where the file has no such place.
qsizetype OffsetOf(const QByteArray& bytes, qsizetype line, qsizetype column)
{
    qsizetype start = 0;
    for (qsizetype at = 1; at < line; ++at) {
        qsizetype i = start;
        while (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') {
            ++i;
        }
        if (i == bytes.size()) {
            return -1;
        }
        start = i + (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1);
    }
    const qsizetype offset = start + column - 1;
    return column >= 1 && offset <= bytes.size() ? offset : -1;
}

// A message that gives a place must name one in the file, at the thing it names:
// a repeated key at its opening quote, a raw control character at that character,
// too deep a nesting at a bracket, a syntax error within the bytes.
bool PlacedRight(const QByteArray& bytes, const QString& message)
{
    static const QRegularExpression placed(QStringLiteral("^fuzz\\.uir:(\\d+):(\\d+): (.*)$"));
    const QRegularExpressionMatch m = placed.match(message);
    if (!m.hasMatch()) {
        return !message.startsWith(QStringLiteral("fuzz.uir:")) ||
               message.startsWith(QStringLiteral("fuzz.uir: "));
    }
    const qsizetype offset =
        OffsetOf(bytes, m.captured(1).toLongLong(), m.captured(2).toLongLong());
    if (offset < 0) {
        return false;
    }
    const QString what = m.captured(3);
    const char at = offset < bytes.size() ? bytes[offset] : '\0';
    if (what.startsWith(QStringLiteral("duplicate key"))) {
        return at == '"';
    }
    if (what.startsWith(QStringLiteral("raw control character U+"))) {
        return offset < bytes.size() && static_cast<unsigned char>(at) < 0x20 &&
               what.mid(24, 4).toInt(nullptr, 16) == static_cast<unsigned char>(at);
    }
    if (what.startsWith(QStringLiteral("nested deeper"))) {
        return at == '{' || at == '[';
    }
    return what.startsWith(QStringLiteral("syntax error"));
}

} // namespace

// Feeds arbitrary bytes to the layout reader and the duplicate-key scan. The
// program's callbacks are known, and any other name half the time, so both the
// accepting and refusing paths are reached; inputs of even length are also held
// to the program's needs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const LayoutNeeds needs = LayoutNeeds::From(ProgramPanelNeeds());
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LayoutResult result = ParseLayout(
        bytes, QStringLiteral("fuzz.uir"),
        [](const QString& name) {
            return name.size() % 2 == 0 || std::ranges::any_of(needs.uses, [&](const auto& use) {
                       return use.callback == name;
                   });
        },
        size % 2 == 0 ? &needs : nullptr);
    if (!result.layout && (result.error.isEmpty() || result.error.contains(u'\n') ||
                           result.error.contains(u'\r') || !PlacedRight(bytes, result.error))) {
        __builtin_trap(); // every refusal is one line, and a place it gives is right
    }
    if (const auto fault = FindDuplicateKey(bytes)) {
        const QString message = fault->message(QStringLiteral("fuzz.uir"));
        if (fault->line < 1 || fault->column < 1 || message.contains(u'\n') ||
            !PlacedRight(bytes, message)) {
            __builtin_trap();
        }
    }
    return 0;
}
