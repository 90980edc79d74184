#include "CommandButtonKind.h"

#include <QRegularExpression>

#include "ObjectReader.h"

void CommandButtonKind::read(ObjectReader& r)
{
    isDefault = r.boolean(QStringLiteral("default"));
    needsValidInputs = r.boolean(QStringLiteral("needsValidInputs"));
    shortcut = r.string(QStringLiteral("shortcut"), QString());
    // Checked here, where no widget exists yet, so a misspelt key is reported on
    // loading instead of giving a command that no key presses.
    static const QRegularExpression kKey(
        QStringLiteral("^((Ctrl|Alt|Shift|Meta)\\+)+([A-Z0-9]|F([1-9]|1[0-9]|2[0-4]))$"));
    if (!shortcut.isEmpty() && !kKey.match(shortcut).hasMatch()) {
        r.fail(QStringLiteral("\"shortcut\" %1 is not a key with modifiers, as in \"Ctrl+Q\"")
                   .arg(Quoted(shortcut)));
    }
}
