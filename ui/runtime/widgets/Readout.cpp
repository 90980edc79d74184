#include "Readout.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "EngineeringText.h"
#include "Events.h"
#include "FixedKeys.h"
#include "LayoutDescription.h"
#include "RepaintJoin.h"
#include "SpokenText.h"
#include "SpokenWords.h"
#include "StaleMarks.h"

namespace {

void AnnounceValue(QWidget* readout)
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(readout, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

Readout::Readout(const NumericReadoutKind& kind, QWidget* parent)
    : Readout(kind.percent ? Role::Percent : Role::Value, kind.value, kind.digits, kind.unit,
              parent)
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
    if (holder().noValue_) {
        return false;
    }
    out = value_;
    return true;
}

bool Readout::setValue(double v)
{
    value_ = v;
    holder().noValue_.reset();
    holder().exact_.reset();
    written_ = true;
    if (role_ == Role::Mantissa) {
        presentLater();
    } else {
        present();
    }
    return true;
}

bool Readout::setNoValue(const QString& why)
{
    Readout& held = holder();
    held.noValue_ = why;
    held.exact_.reset();
    held.written_ = true;
    held.present();
    return true;
}

bool Readout::setExactValue(double v)
{
    if (role_ != Role::Mantissa && role_ != Role::Index) {
        return false;
    }
    holder().exact_ = v;
    return true;
}

void Readout::presentLater()
{
    if (presentPosted_) {
        return;
    }
    presentPosted_ = true;
    // Queued behind the rest of this event pass, and dropped with the read-out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            presentPosted_ = false;
            if (written_) {
                present();
            }
        },
        Qt::QueuedConnection);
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
    case Role::Percent:
        return LongestReadoutTexts(ReadoutKind::Percent, locale(), digits_);
    case Role::Value:
        break;
    }
    QList<QString> texts = LongestReadoutTexts(ReadoutKind::Value, locale(), digits_);
    if (!unit_.isEmpty()) {
        for (QString& text : texts) {
            text += u' ' + unit_;
        }
    }
    return texts;
}

void Readout::present()
{
    if (role_ == Role::Value || role_ == Role::Percent) {
        const ReadoutText plain = noValue_ ? PresentNone(*noValue_)
                                  : role_ == Role::Percent
                                      ? PresentPercent(value_, locale())
                                      : PresentValue(value_, unit_, locale(), digits_);
        const bool changed = plain.text != shown_.text;
        showPart(plain.text, take(plain));
        if (changed) {
            AnnounceValue(this);
        }
        if (shownChanged_) {
            shownChanged_(changed);
        }
        return;
    }
    if (!partner_) {
        if (noValue_) {
            const ReadoutText none = PresentNone(*noValue_);
            showPart(none.text, take(none));
            return;
        }
        const QString unit = FormatPowerIndex(value_, unit_);
        showPart(unit, take(ReadoutText{QString(), unit, unit, QString(), QString()}));
        return;
    }
    Readout& mantissa = role_ == Role::Mantissa ? *this : *partner_;
    Readout& index = role_ == Role::Index ? *this : *partner_;
    const ReadoutText pair =
        mantissa.noValue_
            ? PresentNone(*mantissa.noValue_)
            : PresentSplit(mantissa.value_, index.value_, index.unit_, locale(), mantissa.digits_);
    const bool changed = pair.text != mantissa.shown_.text;
    // Both halves hold the new pair before either shows its part, so that
    // whatever is read of the pair while one half changes is the new value.
    const bool mantissaExplained = mantissa.take(pair);
    const bool indexExplained = index.take(pair);
    index.showPart(pair.unit, indexExplained);
    mantissa.showPart(pair.number, mantissaExplained);
    // The pair is announced once, as one value, by its number.
    if (changed) {
        AnnounceValue(&mantissa);
    }
    if (mantissa.shownChanged_) {
        mantissa.shownChanged_(changed);
    }
}

bool Readout::take(const ReadoutText& shown)
{
    const bool explained = shown.explanation != shown_.explanation;
    shown_ = shown;
    return explained;
}

void Readout::showPart(const QString& text, bool explained)
{
    if (explained) {
        SetExplanation(*this, shown_.explanation);
    }
    // Set only when the text changes: the same text set again lays it out, repaints
    // and tells the accessibility tree of a change anew, for the same pixels and words.
    // A value written since leaves the cursor at the start, as setting the text would.
    if (text != QLineEdit::text()) {
        setText(text);
        setCursorPosition(0);
        JoinRepaint(*this);
    } else if (written_ && (hasSelectedText() || cursorPosition() != 0)) {
        setCursorPosition(0); // as setting the same text again would leave it
    }
    written_ = false;
}

bool Readout::usable() const
{
    static const QString key = QString::fromLatin1(NumericReadoutKind::useKey);
    return holder().reportsUnder(key);
}

void Readout::use()
{
    static const QString key = QString::fromLatin1(NumericReadoutKind::useKey);
    holder().report(key, kEventCommit);
    // Where the value went is another window, which says nothing while the user is here.
    Speak(this, QCoreApplication::translate("Speech", "used %1").arg(SpokenQuantity(shown_)));
}

void Readout::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (usable()) {
        use();
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void Readout::keyPressEvent(QKeyEvent* event)
{
    // Enter on a read-out that cannot be used goes on to the window's default command.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && usable()) {
        use();
        event->accept();
        return;
    }
    // Without a selection of part of the text, a copy takes the whole value with its unit.
    if (IsKey(KeyAction::Copy, *event) && (!hasSelectedText() || selectedText() == text())) {
        QGuiApplication::clipboard()->setText(CopyText(shown_));
        Speak(this, QCoreApplication::translate("Speech", "copied %1").arg(SpokenQuantity(shown_)));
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

// A pair is copied once, by its mantissa, which holds the whole value. Only a value
// shown as a number has an exact one: not "undefined", "none" or "∞".
std::optional<ReadoutText> Readout::copiedValue() const
{
    if (isIndex()) {
        return std::nullopt;
    }
    ReadoutText copied = shown();
    const std::optional<double> exact = role_ == Role::Mantissa ? exact_ : value_;
    if (exact && copied.explanation.isEmpty()) {
        copied.exact = ExactText(*exact, locale());
    }
    return copied;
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
