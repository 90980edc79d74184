#pragma once

#include <functional>
#include <optional>

#include <QLineEdit>

#include "Control.h"
#include "IndexReadoutKind.h"
#include "NumericReadoutKind.h"
#include "ReadoutText.h"

// A value shown read-only: a plain number, or one part of a mantissa and index
// pair (the number, or its prefix and unit), whose presentation follows from
// both values. A pair is written mantissa first, so it is presented when its
// index is written, or, for a mantissa written alone, once the event pass that
// wrote it is done: never with a new mantissa on its way to a new index. The
// text can be selected, and Ctrl+C copies the value with its unit; a copy of the
// panel also gives the value itself, every digit. A read-out whose layout binds a
// "useCallback" reports a commit there on Enter or a double click, on its number
// or its unit alike.
class Readout : public QLineEdit, public Control
{
  public:
    Readout(const NumericReadoutKind& kind, QWidget* parent);
    Readout(const IndexReadoutKind& kind, QWidget* parent);

    QWidget* widget() override { return this; }
    // False while the read-out holds no value.
    bool value(double& out) const override;
    bool setValue(double v) override;
    bool setNoValue(const QString& why) override;
    // A pair's value before its split, held by the mantissa until either half is written.
    bool setExactValue(double v) override;

    // Makes this index read-out show the prefix and unit of mantissa's value.
    void scale(Readout* mantissa);

    bool isIndex() const { return role_ == Role::Index; }
    // The index read-out this mantissa is scaled by, or the mantissa this index scales.
    Readout* partner() const { return partner_; }
    // What the pair this read-out belongs to shows, as read aloud and copied.
    const ReadoutText& shown() const { return shown_; }

    // Called each time the read-out, or the pair it holds, is shown afresh,
    // with whether what it shows changed.
    void watchShown(std::function<void(bool changed)> shown) { shownChanged_ = std::move(shown); }

    // The widest texts the read-out may have to show, so that it can be sized once for all.
    QList<QString> widestTexts() const;
    std::optional<SizedField> sizedField() override;
    std::optional<ReadoutText> copiedValue() const override;

    // Whether the value can be used elsewhere, and asks for that as Enter would.
    bool usable() const;
    void use();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    enum class Role { Value, Percent, Mantissa, Index };

    Readout(Role role, double value, int digits, QString unit, QWidget* parent);

    // The read-out that holds what a pair shows beyond the values: its mantissa.
    Readout& holder() { return role_ == Role::Index && partner_ ? *partner_ : *this; }
    const Readout& holder() const { return role_ == Role::Index && partner_ ? *partner_ : *this; }
    void present();
    void presentLater();
    // Holds what the pair now shows, as read aloud, copied and explained; true
    // when its explanation is new.
    bool take(const ReadoutText& shown);
    // Shows this read-out's part of what it holds, and the explanation if it is new.
    void showPart(const QString& text, bool explained);

    Role role_;
    double value_;
    int digits_;
    QString unit_;
    Readout* partner_ = nullptr;
    // Why it shows no value, while it shows none; on the mantissa of a pair.
    std::optional<QString> noValue_;
    // The value a pair was split from; on the mantissa.
    std::optional<double> exact_;
    ReadoutText shown_;
    bool written_ = true; // since it was last presented; a new read-out shows its value afresh
    bool presentPosted_ = false;
    std::function<void(bool changed)> shownChanged_;
};
