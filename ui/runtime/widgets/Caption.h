#pragma once

#include <QLabel>

#include "Control.h"
#include "LayoutDescription.h"
#include "TextKind.h"

// Static text; when it labels another control, its mnemonic moves the focus there.
class Caption : public QLabel, public Control
{
  public:
    Caption(const ControlDesc& desc, const TextKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
};
