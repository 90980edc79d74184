#include "CommandButtonKind.h"

#include <algorithm>

#include <QStringList>

#include "ObjectReader.h"

namespace {

// One or more of Ctrl, Alt, Shift and Meta, each followed by "+", then a capital
// letter, a digit or F1 to F24: what a person can press and read back.
bool IsKeyWithModifiers(const QString& text)
{
    const QStringList parts = text.split(u'+');
    if (parts.size() < 2) {
        return false;
    }
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString& modifier = parts[i];
        if (modifier != u"Ctrl" && modifier != u"Alt" && modifier != u"Shift" &&
            modifier != u"Meta") {
            return false;
        }
    }
    const QString& key = parts.last();
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (key.size() == 1) {
        return (key[0] >= u'A' && key[0] <= u'Z') || isDigit(key[0]);
    }
    if (key.size() > 3 || key[0] != u'F' || key[1] == u'0' ||
        !std::all_of(key.begin() + 1, key.end(), isDigit)) {
        return false;
    }
    return key.mid(1).toInt() <= 24;
}

} // namespace

void CommandButtonKind::read(ObjectReader& r)
{
    isDefault = r.boolean(QStringLiteral("default"));
    needsValidInputs = r.boolean(QStringLiteral("needsValidInputs"));
    shortcut = r.string(QStringLiteral("shortcut"), QString());
    // Checked here, where no widget exists yet, so a misspelt key is reported on
    // loading instead of giving a command that no key presses.
    if (!shortcut.isEmpty() && !IsKeyWithModifiers(shortcut)) {
        r.fail(QStringLiteral("\"shortcut\" %1 is not a key with modifiers, as in \"Ctrl+Q\"")
                   .arg(Quoted(shortcut)));
    }
}
