#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "JsonDuplicateKeys.h"
#include "LayoutFile.h"
#include "ProgramNeeds.h"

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
