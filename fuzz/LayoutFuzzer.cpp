#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "JsonDuplicateKeys.h"
#include "LayoutFile.h"

// Feeds arbitrary bytes to the layout reader and the duplicate-key scan. Any
// name counts as a known callback half the time, so both the accepting and
// refusing paths are reached.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LayoutResult result =
        ParseLayout(bytes, QStringLiteral("fuzz.uir"),
                    [](const QString& name) { return name.size() % 2 == 0; });
    if (!result.layout && (result.error.isEmpty() || result.error.contains(u'\n'))) {
        __builtin_trap(); // every refusal must be one line
    }
    if (const auto fault = FindDuplicateKey(bytes)) {
        if (fault->line < 1 || fault->column < 1 ||
            fault->message(QStringLiteral("fuzz.uir")).contains(u'\n')) {
            __builtin_trap();
        }
    }
    return 0;
}
