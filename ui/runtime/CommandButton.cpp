#include "CommandButton.h"

#include "Events.h"

CommandButton::CommandButton(const ControlDesc& desc, const CommandButtonKind& kind,
                             QWidget* parent)
    : QPushButton(desc.label, parent)
{
    // Enter on a focused button presses that button; elsewhere it presses the default one.
    setAutoDefault(true);
    setDefault(kind.isDefault);
    connect(this, &QPushButton::clicked, this, [this] { report(kEventCommit); });
}

Control* CommandButtonKind::makeWidget(const ControlDesc& desc, QWidget* parent) const
{
    return new CommandButton(desc, *this, parent);
}
