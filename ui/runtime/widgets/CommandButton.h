#pragma once

#include <QPushButton>

#include "CommandButtonKind.h"
#include "Control.h"
#include "LayoutDescription.h"

// A push button that reports commit; its label's '&' marks the mnemonic, and
// its kind may give it a shortcut key too.
class CommandButton : public QPushButton, public Control
{
  public:
    CommandButton(const ControlDesc& desc, const CommandButtonKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
};
