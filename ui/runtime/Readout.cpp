#include "Readout.h"

#include "NumberText.h"

Readout::Readout(const ControlDesc& desc, QWidget* parent) : QLineEdit(parent), value_(desc.value)
{
    if (desc.kind == ControlKind::IndexReadout) {
        format_ = [unit = desc.unit](double v) { return FormatPowerIndex(v, unit); };
        setFrame(false);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        format_ = [digits = desc.digits](double v) { return FormatNumber(v, digits); };
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Wide enough for the longest text it shows, so no digit is ever cut off.
    const QString widest = desc.kind == ControlKind::IndexReadout
                               ? QStringLiteral("×10⁻³⁰⁰ ") + desc.unit
                               : QString(desc.digits + 6, u'8');
    setMinimumWidth(fontMetrics().horizontalAdvance(widest) + 2 * fontMetrics().averageCharWidth());
    setReadOnly(true);
    // A read-out takes the window's background so it is not mistaken for an input.
    QPalette pal = palette();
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
    setCursorPosition(0);
    return true;
}
