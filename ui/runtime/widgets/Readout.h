#pragma once

#include <optional>

#include <QLineEdit>

#include "Control.h"
#include "IndexReadoutKind.h"
#include "NumericReadoutKind.h"
#include "ReadoutText.h"

// A value shown read-only: a plain number, or one part of a mantissa and index
// pair (the number, or its prefix and unit), whose presentation follows from
// both values. The text can be selected, and Ctrl+C copies the value with its unit.
class Readout : public QLineEdit, public Control
{
  public:
    Readout(const NumericReadoutKind& kind, QWidget* parent);
    Readout(const IndexReadoutKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
    bool value(double& out) const override;
    bool setValue(double v) override;

    // Makes this index read-out show the prefix and unit of mantissa's value.
    void scale(Readout* mantissa);

    bool isIndex() const { return role_ == Role::Index; }
    // The index read-out this mantissa is scaled by, or the mantissa this index scales.
    Readout* partner() const { return partner_; }
    // What the pair this read-out belongs to shows, as read aloud and copied.
    const ReadoutText& shown() const { return shown_; }

    // The widest texts the read-out may have to show, so that it can be sized once for all.
    QList<QString> widestTexts() const;
    std::optional<SizedField> sizedField() override;
    std::optional<ReadoutText> copiedValue() const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    enum class Role { Value, Mantissa, Index };

    Readout(Role role, double value, int digits, QString unit, QWidget* parent);

    void present();
    void show(const ReadoutText& shown, const QString& text, bool afresh);

    Role role_;
    double value_;
    int digits_;
    QString unit_;
    Readout* partner_ = nullptr;
    ReadoutText shown_;
};
