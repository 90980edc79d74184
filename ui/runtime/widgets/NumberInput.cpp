#include "NumberInput.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QToolTip>
#include <QValidator>

#include <limits>

#include "Contrast.h"
#include "Events.h"
#include "FieldWidths.h"
#include "FixedKeys.h"
#include "LayoutDescription.h"
#include "MultiplierSelector.h"
#include "NumberText.h"
#include "SpokenText.h"
#include "SpokenWords.h"

namespace {

// Lets no edit make the text longer than the limit: the line edit then undoes the
// whole edit, keystroke, paste or drop alike, and says so.
class LengthLimit : public QValidator
{
  public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override
    {
        return text.size() > kInputTextLimit ? Invalid : Acceptable;
    }
};

} // namespace

QString TooLongProblem()
{
    return QCoreApplication::translate(
               "Input", "Not taken: an input holds at most %1 characters, and the text would "
                        "be longer; none of it was read.")
        .arg(kInputTextLimit);
}

NumberInput::NumberInput(const NumberInputKind& kind, const QString& quantity, QWidget* parent)
    : QLineEdit(parent), value_(kind.value), committed_(kind.value)
{
    quantity_.quantity = quantity;
    quantity_.unitSymbol = kind.unit;
    quantity_.unitName = kind.unitName;
    quantity_.prefixes = {0};
    // The R of the resistor code ("1R5") stands where a resistance's decimal point would.
    quantity_.resistorCode = kind.resistorCode;
    quantity_.minimum = kind.minimum;
    quantity_.maximum = kind.maximum;
    quantity_.belowMaximum = kind.belowMaximum;
    quantity_.none = kind.none;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // One past the limit, so that Qt copies no more of a huge paste than it takes to
    // see that it is too long, and the validator then refuses the edit whole.
    setMaxLength(kInputTextLimit + 1);
    setValidator(new LengthLimit(this));
    connect(this, &QLineEdit::inputRejected, this, [this] { refuseTooLong(); });
    showValue();
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { onTextChanged(t); });
    connect(this, &QLineEdit::editingFinished, this, [this] { finishEdit(); });
}

bool NumberInput::value(double& out) const
{
    out = value_;
    return true;
}

bool NumberInput::setValue(double v)
{
    value_ = committed_ = v;
    typedPrefix_.reset();
    undoApplied_.reset();
    redoApplied_.reset();
    showValue();
    return true;
}

NumberInput::Entry NumberInput::current() const
{
    return {committed_, multiplier_ ? multiplier_->currentIndex() : -1};
}

void NumberInput::restore(const Entry& entry)
{
    if (multiplier_ && entry.multiplierIndex >= 0) {
        multiplier_->setCurrentIndex(entry.multiplierIndex);
    }
    value_ = committed_ = entry.value;
    typedPrefix_.reset();
    showValue();
}

bool NumberInput::applyValue(double v)
{
    if (!isEnabled()) {
        return false;
    }
    // Read as the shortest digits of the value typed in its base unit would be,
    // so that the number the field shows is what a user typing it would see.
    QString typed = FormatInputNumber(v, QLocale::c());
    if (!quantity_.unitSymbol.isEmpty()) {
        typed += u' ' + quantity_.unitSymbol;
    }
    const ParsedQuantity parsed = ParseQuantity(typed, QLocale::c(), quantity_);
    if (!parsed.ok) {
        return false;
    }
    const Entry before = current();
    if (parsed.prefix && multiplier_) {
        multiplier_->chooseExponent(*parsed.prefix);
    }
    value_ = committed_ = parsed.number;
    typedPrefix_.reset();
    showValue();
    undoApplied_ = before;
    redoApplied_.reset();
    report(kEventValueChanged);
    return true;
}

bool NumberInput::stepApplied(std::optional<Entry>& from, std::optional<Entry>& to)
{
    // The field's own history comes first: what was typed since is undone before
    // the value applied.
    if (!from || text() != shownNumber(committed_)) {
        return false;
    }
    to = current();
    restore(*from);
    from.reset();
    report(kEventValueChanged);
    sayValue();
    return true;
}

void NumberInput::setUnused(const QString& why)
{
    unused_ = why;
    Control::setUnused(why);
    describe();
    if (multiplier_) {
        multiplier_->setEnabled(why.isEmpty());
        multiplier_->setToolTip(why);
    }
}

QString NumberInput::shownNumber(double v) const
{
    if (quantity_.none && v == std::numeric_limits<double>::infinity()) {
        return NoneWord();
    }
    return FormatInputNumber(v, locale());
}

void NumberInput::setMultiplier(MultiplierSelector* selector)
{
    multiplier_ = selector;
    quantity_.prefixes = selector ? selector->exponents() : QList<int>{0};
    if (selector) {
        selector->setScalesInput();
        // Another multiplier makes the number stand for another quantity.
        connect(selector, &QComboBox::currentIndexChanged, this, [this] {
            refreshNote();
            if (QAccessible::isActive()) {
                QAccessibleEvent unit(this, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&unit);
            }
        });
    }
    refreshNote();
}

void NumberInput::markWhenRefused(std::unique_ptr<StaleMarks> marks, const QString& note)
{
    stale_ = std::move(marks);
    staleNote_ = note;
    stale_->mark(isTextValid() ? QString() : staleNote_);
}

void NumberInput::onTextChanged(const QString& text)
{
    if (writing_) {
        return;
    }
    edited_ = true;
    refreshNote();
    // Set whole from outside (not an edit the validator could undo), text one past
    // the limit may have been cut by the line edit: none of it is read.
    const ParsedQuantity parsed = text.size() > kInputTextLimit
                                      ? ParsedQuantity{false, 0.0, std::nullopt, TooLongProblem()}
                                      : ParseQuantity(text, locale(), quantity_);
    if (parsed.ok) {
        value_ = parsed.number;
        typedPrefix_ = parsed.prefix;
        showProblem({});
    } else {
        // A value passed on the way to refused text ("4.7" of "4.7x") is not
        // what was meant; the value stays as it was before this edit.
        value_ = committed_;
        typedPrefix_.reset();
        showProblem(parsed.problem);
    }
    report(kEventValueChanged);
}

// The text stays as it was before the refused edit, marked refused until it is
// edited again or Escape restores the last accepted value, so that Enter does not
// calculate with a value the user meant to replace.
void NumberInput::refuseTooLong()
{
    value_ = committed_;
    typedPrefix_.reset();
    showProblem(TooLongProblem());
    report(kEventValueChanged);
}

void NumberInput::finishEdit()
{
    if (!isTextValid()) {
        return;
    }
    const bool prefixTyped = typedPrefix_.has_value();
    if (prefixTyped && multiplier_) {
        multiplier_->chooseExponent(*typedPrefix_);
    }
    typedPrefix_.reset();
    if (value_ != committed_ || prefixTyped) {
        // The user's own edit comes after the value applied, which is no longer
        // the one Ctrl+Z would take back.
        undoApplied_.reset();
        redoApplied_.reset();
    }
    committed_ = value_;
    // The field shows the number that is used, in the form that reads back as
    // exactly it; rewriting it also starts a fresh undo history, which kept
    // whole would grow with every number typed over a day's use.
    showValue();
    if (prefixTyped) {
        report(kEventValueChanged);
        sayValue();
    }
}

void NumberInput::sayValue()
{
    if (const std::optional<ReadoutText> shown = copiedValue()) {
        Speak(this, SpokenQuantity(*shown));
    }
}

// The box is where the cursor would stand before the character, as wide as the
// character; Qt's own line edit reckons it the same way.
QRect NumberInput::characterBox(int offset) const
{
    const QString all = text();
    if (offset < 0 || offset >= all.size()) {
        return QRect();
    }
    const QRect cursor = cursorRect();
    const QFontMetrics metrics = fontMetrics();
    const int left = cursor.left() + metrics.horizontalAdvance(all.left(offset)) -
                     metrics.horizontalAdvance(all.left(cursorPosition()));
    return QRect(left, cursor.top(), metrics.horizontalAdvance(all.at(offset)), cursor.height());
}

QString NumberInput::unitShown() const
{
    return multiplier_ ? multiplier_->currentText() : quantity_.unitSymbol;
}

void NumberInput::pointOutProblem()
{
    setFocus(Qt::OtherFocusReason);
    Speak(this, SpokenSentence(problem_));
    QToolTip::showText(mapToGlobal(QPoint(0, height())), problem_, this);
}

bool NumberInput::escapeUndoes(const QKeyEvent* event) const
{
    return IsKey(KeyAction::UndoEdit, *event) &&
           (text() != shownNumber(committed_) || !isTextValid());
}

bool NumberInput::event(QEvent* event)
{
    // An edit to undo takes Escape before a window's shortcut that would hide the window.
    if (event->type() == QEvent::ShortcutOverride && escapeUndoes(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void NumberInput::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Undo && !isUndoAvailable() &&
        stepApplied(undoApplied_, redoApplied_)) {
        event->accept();
        return;
    }
    if (event == QKeySequence::Redo && !isRedoAvailable() &&
        stepApplied(redoApplied_, undoApplied_)) {
        event->accept();
        return;
    }
    if (escapeUndoes(event)) {
        value_ = committed_;
        typedPrefix_.reset();
        showValue();
        report(kEventValueChanged);
        sayValue();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberInput::write(const QString& text)
{
    writing_ = true;
    setText(text);
    writing_ = false;
}

void NumberInput::showValue()
{
    write(shownNumber(value_));
    showProblem({});
    edited_ = false;
    refreshNote();
}

void NumberInput::showProblem(const QString& problem)
{
    if (problem == problem_) {
        return;
    }
    problem_ = problem;
    // The icon is looked up only when first shown: most inputs never need it,
    // and the style's lookup would slow every panel's start.
    if (!problem.isEmpty() && !warning_) {
        warning_ = addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                             QLineEdit::TrailingPosition);
        warning_->setText(QCoreApplication::translate("Input", "Refused input"));
    }
    if (warning_) {
        warning_->setVisible(!problem.isEmpty());
        warning_->setToolTip(problem);
    }
    setToolTip(problem);
    describe();
    if (stale_) {
        stale_->mark(problem.isEmpty() ? QString() : staleNote_);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Text, problem.isEmpty() ? QPalette().color(QPalette::Text)
                                                   : RefusedTextColour(pal.color(QPalette::Base)));
    setPalette(pal);
}

QColor NumberInput::RefusedTextColour(const QColor& base)
{
    // Dark reds on a light field, light reds on a dark one: whichever the desktop's
    // palette gives, refused text stays as readable as ordinary text must be.
    constexpr double kReadable = 4.5;
    const QColor reds[] = {QColor(0xC0, 0, 0), QColor(0x90, 0, 0), QColor(0xFF, 0x80, 0x80),
                           QColor(0xFF, 0xB8, 0xB8)};
    for (const QColor& red : reds) {
        if (ContrastRatio(red, base) >= kReadable) {
            return red;
        }
    }
    return QPalette().color(QPalette::Text);
}

std::optional<Control::SizedField> NumberInput::sizedField()
{
    return SizedField{this, InputSizingTexts(), true, true};
}

// The number as the field shows it, in the unit its multiplier chooses, or in
// its own unit where it has no multiplier.
std::optional<ReadoutText> NumberInput::copiedValue() const
{
    ReadoutText shown;
    if (quantity_.none && value_ == std::numeric_limits<double>::infinity()) {
        shown.number = shown.text = NoneWord();
        return shown;
    }
    shown.number = FormatInputNumber(value_, locale());
    shown.unit = multiplier_ ? multiplier_->currentText() : quantity_.unitSymbol;
    // The value used is the number times its factor, worked as the program works it.
    double factor = 1.0;
    if (multiplier_) {
        multiplier_->value(factor);
    }
    shown.exact = ExactText(value_ * factor, locale());
    return shown;
}

Control* NumberInputKind::makeWidget(const ControlDesc& desc, QWidget* parent) const
{
    return new NumberInput(*this, QString(desc.label).remove(u'&'), parent);
}

void NumberInputKind::wire(const ControlDesc& self, const std::map<int, Control*>& controls) const
{
    auto* input = static_cast<NumberInput*>(controls.at(self.id));
    if (multiplier) {
        input->setMultiplier(static_cast<MultiplierSelector*>(controls.at(*multiplier)));
    }
    if (!stale.ids.empty()) {
        input->markWhenRefused(MarksFor(stale.ids, controls), staleNote);
    }
}
