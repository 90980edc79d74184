#include "CommandButton.h"

#include "Events.h"

CommandButton::CommandButton(const ControlDesc& desc, QWidget* parent)
    : QPushButton(desc.label, parent)
{
    // Enter on a focused button presses that button; elsewhere it presses the default one.
    setAutoDefault(true);
    setDefault(desc.isDefault);
    connect(this, &QPushButton::clicked, this, [this] { report(kEventCommit); });
}
