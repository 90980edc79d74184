#include "JsonDuplicateKeys.h"

#include <vector>

#include <QSet>

#include "QuotedName.h"

namespace {

struct Frame
{
    bool object = false;
    bool expectKey = false;
    QSet<QString> keys;
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Decodes the string whose opening quote is at pos and leaves pos after its
// closing quote; an unterminated string leaves pos at the end and gives nothing.
std::optional<QString> ReadString(QByteArrayView bytes, qsizetype& pos)
{
    QString out;
    const qsizetype n = bytes.size();
    ++pos;
    qsizetype runStart = pos;
    auto flushRun = [&](qsizetype end) {
        if (end > runStart) {
            out += QString::fromUtf8(bytes.sliced(runStart, end - runStart));
        }
    };
    while (pos < n) {
        const char c = bytes[pos];
        if (c == '"') {
            flushRun(pos);
            ++pos;
            return out;
        }
        if (c != '\\') {
            ++pos;
            continue;
        }
        flushRun(pos);
        if (pos + 1 >= n) {
            pos = n;
            return std::nullopt;
        }
        const char e = bytes[pos + 1];
        pos += 2;
        switch (e) {
        case 'b':
            out += u'\b';
            break;
        case 'f':
            out += u'\f';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        case 't':
            out += u'\t';
            break;
        case 'u': {
            char16_t unit = 0;
            int digits = 0;
            while (digits < 4 && pos < n && HexDigit(bytes[pos]) >= 0) {
                unit = static_cast<char16_t>(unit * 16 + HexDigit(bytes[pos]));
                ++pos;
                ++digits;
            }
            // Surrogate halves are kept as UTF-16 units, so an escaped pair and the
            // same character written in UTF-8 compare equal.
            out += QChar(unit);
            break;
        }
        default: // '"', '\\', '/' and anything the parser will refuse
            out += QChar::fromLatin1(e);
            break;
        }
        runStart = pos;
    }
    return std::nullopt;
}

} // namespace

QString JsonKeyFault::message(const QString& fileName) const
{
    return QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(line).arg(column).arg(what);
}

std::optional<JsonKeyFault> FindDuplicateKey(QByteArrayView bytes)
{
    std::vector<Frame> stack;
    qsizetype line = 1;
    qsizetype lineStart = 0;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    auto faultAt = [&](qsizetype at, QString what) {
        return JsonKeyFault{line, at - lineStart + 1, std::move(what)};
    };
    while (pos < n) {
        const char c = bytes[pos];
        switch (c) {
        case '\n':
            ++line;
            lineStart = pos + 1;
            ++pos;
            break;
        case '{':
        case '[':
            if (static_cast<int>(stack.size()) >= kJsonNestingLimit) {
                return faultAt(
                    pos, QStringLiteral("nested deeper than %1 levels").arg(kJsonNestingLimit));
            }
            stack.push_back(Frame{c == '{', c == '{', {}});
            ++pos;
            break;
        case '}':
        case ']':
            if (!stack.empty()) {
                stack.pop_back();
            }
            ++pos;
            break;
        case ',':
            if (!stack.empty() && stack.back().object) {
                stack.back().expectKey = true;
            }
            ++pos;
            break;
        case '"': {
            // A string holds no raw newline in valid JSON, so the line count stays
            // right for every file the parser accepts.
            const qsizetype start = pos;
            std::optional<QString> text = ReadString(bytes, pos);
            if (text && !stack.empty() && stack.back().expectKey) {
                Frame& frame = stack.back();
                frame.expectKey = false;
                if (frame.keys.contains(*text)) {
                    return faultAt(start, QStringLiteral("duplicate key %1").arg(Quoted(*text)));
                }
                frame.keys.insert(std::move(*text));
            }
            break;
        }
        default:
            ++pos;
            break;
        }
    }
    return std::nullopt;
}
