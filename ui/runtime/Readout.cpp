/*
 * A stored double is shown in a read-only line edit. The two public constructors differ in their
 * formatter, sample text and look, and hand the shared setup to the private one. setValue keeps
 * the number and rewrites the text through the formatter; value returns the stored number, so
 * rounding in the display does not reach the caller.
 */
#include "Readout.h"

#include "NumberText.h"

// The six extra places hold a sign, a point and a two-digit exponent: with 6 digits,
// "−1.23457e-06" takes 12 characters. The digit count is copied into the formatter, which outlives
// kind.
Readout::Readout(const NumericReadoutKind& kind, QWidget* parent)
    : Readout(
          kind.value, [digits = kind.digits](double v) { return FormatNumber(v, digits); },
          QString(kind.digits + 6, u'8'), parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The sample has a three-digit power, longer than any prefix with the same unit.
Readout::Readout(const IndexReadoutKind& kind, QWidget* parent)
    : Readout(
          kind.value, [unit = kind.unit](double v) { return FormatPowerIndex(v, unit); },
          QStringLiteral("×10⁻³⁰⁰ ") + kind.unit, parent)
{
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

Readout::Readout(double value, std::function<QString(double)> format, const QString& widest,
                 QWidget* parent)
    : QLineEdit(parent), format_(std::move(format)), value_(value)
{
    // Wide enough for the longest text it shows, so no digit is ever cut off.
    setMinimumWidth(fontMetrics().horizontalAdvance(widest) + 2 * fontMetrics().averageCharWidth());
    setReadOnly(true);
    // A read-out takes the window's background so it is not mistaken for an input.
    QPalette pal = palette();
    // Base is what a line edit paints behind its text.
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    setPalette(pal);
    setText(format_(value_));
}

bool Readout::value(double& out) const
{
    out = value_;
    return true;
}

bool Readout::setValue(double v)
{
    value_ = v;
    setText(format_(v));
    // setText leaves the cursor at the end, which would scroll a text that is too long and hide
    // its leading digits.
    setCursorPosition(0);
    return true;
}

// The Qt parent owns the new object; the returned Control is the same object seen through its
// other base.
Control* NumericReadoutKind::makeWidget(const ControlDesc&, QWidget* parent) const
{
    return new Readout(*this, parent);
}

Control* IndexReadoutKind::makeWidget(const ControlDesc&, QWidget* parent) const
{
    return new Readout(*this, parent);
}
