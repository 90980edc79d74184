#pragma once

#include <QPushButton>

#include "Control.h"
#include "LayoutDescription.h"

// A push button that reports commit; its label's '&' marks the mnemonic.
class CommandButton : public QPushButton, public Control
{
  public:
    CommandButton(const ControlDesc& desc, QWidget* parent);

    QWidget* widget() override { return this; }
};
