#include "CommandButton.h"

#include <QShortcut>

#include "Events.h"

CommandButton::CommandButton(const ControlDesc& desc, const CommandButtonKind& kind,
                             QWidget* parent)
    : QPushButton(desc.label, parent)
{
    // Enter on a focused button presses that button; elsewhere it presses the default one.
    setAutoDefault(true);
    setDefault(kind.isDefault);
    connect(this, &QPushButton::clicked, this, [this] { report(kEventCommit); });
    // Kept apart from the label's mnemonic, which a shortcut set on the button would replace.
    if (!kind.shortcut.isEmpty()) {
        auto* shortcut = new QShortcut(QKeySequence(kind.shortcut), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QAbstractButton::click);
    }
}

Control* CommandButtonKind::makeWidget(const ControlDesc& desc, QWidget* parent) const
{
    return new CommandButton(desc, *this, parent);
}
