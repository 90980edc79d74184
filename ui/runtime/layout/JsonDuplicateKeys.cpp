#include "JsonDuplicateKeys.h"

#include <algorithm>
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
// A raw control character, which JSON allows only escaped, stops the reading
// there, with pos at the character and controlAt set to it. Without decode the
// string is only passed over, and a terminated one gives an empty text: only keys
// are compared, and most strings are values.
std::optional<QString> ReadString(QByteArrayView bytes, qsizetype& pos, qsizetype& controlAt,
                                  bool decode)
{
    QString out;
    const qsizetype n = bytes.size();
    ++pos;
    qsizetype runStart = pos;
    auto flushRun = [&](qsizetype end) {
        if (decode && end > runStart) {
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
        if (static_cast<unsigned char>(c) < 0x20) {
            controlAt = pos;
            return std::nullopt;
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
        if (!decode) {
            // The digits of a \u escape need no care: they cannot end the string.
            continue;
        }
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

JsonPlace PlaceOf(QByteArrayView bytes, qsizetype offset)
{
    // QJsonDocument places an error found at the end of the text one byte past it;
    // the place named is then the end itself, where the file can be looked at.
    const qsizetype end = std::clamp<qsizetype>(offset, 0, bytes.size());
    JsonPlace place{1, 1};
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < end; ++i) {
        // CRLF ends one line, at its LF; a CR alone ends one too.
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++place.line;
            lineStart = i + 1;
        }
    }
    place.column = end - lineStart + 1;
    return place;
}

QString JsonKeyFault::message(const QString& fileName) const
{
    return QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(line).arg(column).arg(what);
}

std::optional<JsonKeyFault> FindDuplicateKey(QByteArrayView bytes)
{
    std::vector<Frame> stack;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    // The place is worked out only for the one fault reported, from the bytes
    // themselves, so no line end inside or outside a string can shift it.
    auto faultAt = [&](qsizetype at, QString what) {
        const JsonPlace place = PlaceOf(bytes, at);
        return JsonKeyFault{place.line, place.column, std::move(what)};
    };
    while (pos < n) {
        const char c = bytes[pos];
        switch (c) {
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
            const qsizetype start = pos;
            qsizetype controlAt = -1;
            const bool isKey = !stack.empty() && stack.back().expectKey;
            std::optional<QString> text = ReadString(bytes, pos, controlAt, isKey);
            if (controlAt >= 0) {
                const QString hex = QStringLiteral("%1").arg(
                    static_cast<unsigned char>(bytes[controlAt]), 4, 16, QChar(u'0'));
                return faultAt(controlAt, QStringLiteral("raw control character U+%1 inside a "
                                                         "string: JSON allows it only as \\u%2")
                                              .arg(hex.toUpper(), hex));
            }
            if (text && isKey) {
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
