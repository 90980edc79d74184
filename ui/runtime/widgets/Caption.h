#pragma once

#include <map>

#include <QLabel>

#include "Control.h"
#include "LayoutDescription.h"
#include "TextKind.h"

// Static text; when it labels another control, its mnemonic moves the focus there.
// Given values, it shows them after its label, "Circuit: R = 1 Ω, L = 1 mH", each in
// engineering notation as the read-outs write them, and a copy of its panel gives
// each as a row of its own.
class Caption : public QLabel, public Control
{
  public:
    Caption(const ControlDesc& desc, const TextKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
    bool setCaptionValue(int part, const QString& name, double value, const QString& unit) override;
    QList<std::pair<QString, ReadoutText>> copiedRows() const override;

  private:
    struct Part
    {
        QString name;
        double value;
        QString unit;
    };

    ReadoutText shownPart(const Part& part) const;

    QString label_;
    std::map<int, Part> parts_;
};
