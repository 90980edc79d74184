#include "Readout.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "LayoutDescription.h"
#include "NumberText.h"

Readout::Readout(const NumericReadoutKind& kind, QWidget* parent)
    : Readout(Role::Value, kind.value, kind.digits, QString(), parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

Readout::Readout(const IndexReadoutKind& kind, QWidget* parent)
    : Readout(Role::Index, kind.value, 0, kind.unit, parent)
{
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The unit belongs to the number beside it, which is where Tab stops.
    setFocusPolicy(Qt::ClickFocus);
}

Readout::Readout(Role role, double value, int digits, QString unit, QWidget* parent)
    : QLineEdit(parent), role_(role), value_(value), digits_(digits), unit_(std::move(unit))
{
    setReadOnly(true);
    // A read-out takes the window's background so it is not mistaken for an input.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    setPalette(pal);
    present();
}

bool Readout::value(double& out) const
{
    out = value_;
    return true;
}

bool Readout::setValue(double v)
{
    value_ = v;
    present();
    return true;
}

void Readout::scale(Readout* mantissa)
{
    partner_ = mantissa;
    mantissa->partner_ = this;
    mantissa->role_ = Role::Mantissa;
    mantissa->present();
}

QList<QString> Readout::widestTexts() const
{
    switch (role_) {
    case Role::Index:
        // The widest prefix is a written-out power of ten, the longest that of
        // the smallest double, 4.9e-324, whose index is -108.
        return {FormatPowerIndex(-108.0, unit_)};
    case Role::Mantissa:
        return LongestReadoutTexts(ReadoutKind::Mantissa, locale(), digits_);
    case Role::Value:
        break;
    }
    return LongestReadoutTexts(ReadoutKind::Value, locale(), digits_);
}

void Readout::present()
{
    switch (role_) {
    case Role::Index:
        if (partner_) {
            const ReadoutText pair =
                PresentSplit(partner_->value_, value_, unit_, locale(), partner_->digits_);
            show(pair, pair.unit, true);
            partner_->show(pair, pair.number, false);
        } else {
            const QString unit = FormatPowerIndex(value_, unit_);
            show(ReadoutText{QString(), unit, unit, QString()}, unit, true);
        }
        return;
    case Role::Mantissa: {
        const ReadoutText pair =
            PresentSplit(value_, partner_->value_, partner_->unit_, locale(), digits_);
        show(pair, pair.number, true);
        partner_->show(pair, pair.unit, false);
        return;
    }
    case Role::Value: {
        const ReadoutText plain = PresentValue(value_, QString(), locale(), digits_);
        show(plain, plain.text, true);
        return;
    }
    }
}

void Readout::show(const ReadoutText& shown, const QString& text, bool afresh)
{
    const bool announcedChanged = shown.text != shown_.text;
    if (shown.explanation != shown_.explanation) {
        setToolTip(shown.explanation);
        setAccessibleDescription(shown.explanation);
    }
    shown_ = shown;
    // The control written to is shown afresh, as any written value is; its
    // partner only when its part of the pair has changed.
    if (afresh || text != QLineEdit::text()) {
        setText(text);
        setCursorPosition(0);
    }
    // The pair is announced as one value, which changes when either part does.
    if (announcedChanged && role_ != Role::Index && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Readout::keyPressEvent(QKeyEvent* event)
{
    // Without a selection of part of the text, a copy takes the whole value with its unit.
    if (event == QKeySequence::Copy && (!hasSelectedText() || selectedText() == text())) {
        QGuiApplication::clipboard()->setText(CopyText(shown_));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

std::optional<Control::SizedField> Readout::sizedField()
{
    // An index sits beside its mantissa, which takes the spare width.
    return SizedField{this, widestTexts(), !isIndex()};
}

// A pair is copied once, by its mantissa, which holds the whole value.
std::optional<ReadoutText> Readout::copiedValue() const
{
    if (isIndex()) {
        return std::nullopt;
    }
    return shown();
}

Control* NumericReadoutKind::makeWidget(const ControlDesc&, QWidget* parent) const
{
    return new Readout(*this, parent);
}

Control* IndexReadoutKind::makeWidget(const ControlDesc&, QWidget* parent) const
{
    return new Readout(*this, parent);
}

void IndexReadoutKind::wire(const ControlDesc& self, const std::map<int, Control*>& controls) const
{
    if (mantissa) {
        static_cast<Readout*>(controls.at(self.id))
            ->scale(static_cast<Readout*>(controls.at(*mantissa)));
    }
}
