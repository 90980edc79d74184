#include "NumberInput.h"

#include <cmath>

#include <QAction>
#include <QStyle>

#include "Events.h"
#include "NumberText.h"

NumberInput::NumberInput(const NumberInputKind& kind, QWidget* parent)
    : QLineEdit(parent), value_(kind.value), committed_(kind.value), minimum_(kind.minimum),
      maximum_(kind.maximum)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    warning_ =
        addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    warning_->setVisible(false);
    showValue();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { onEdited(t); });
    connect(this, &QLineEdit::editingFinished, this, [this] { onEditingFinished(); });
}

bool NumberInput::value(double& out) const
{
    out = value_;
    return true;
}

bool NumberInput::setValue(double v)
{
    value_ = committed_ = v;
    showValue();
    return true;
}

void NumberInput::onEdited(const QString& text)
{
    const ParsedNumber parsed = ParseNumber(text, locale(), minimum_, maximum_);
    if (parsed.ok) {
        value_ = parsed.value;
        showProblem({});
    } else {
        showProblem(parsed.problem);
    }
    report(kEventValueChanged);
}

void NumberInput::onEditingFinished()
{
    // A value passed on the way to invalid text ("4.7" of "4.7k") is not what
    // was meant, so the field goes back to the value it had before the edit.
    if (!isTextValid()) {
        value_ = committed_;
        showValue();
    } else {
        // Each finished edit starts a fresh undo history; kept whole, it would
        // grow with every number typed over a day's use.
        setText(text());
    }
    committed_ = value_;
}

void NumberInput::showValue()
{
    // The shortest text that reads back as the same double, so nothing typed is lost.
    setText(std::isfinite(value_) ? QString::number(value_, 'g', QLocale::FloatingPointShortest)
                                  : FormatNumber(value_, 6));
    showProblem({});
}

void NumberInput::showProblem(const QString& problem)
{
    problem_ = problem;
    warning_->setVisible(!problem.isEmpty());
    warning_->setToolTip(problem);
    setToolTip(problem);
    setAccessibleDescription(problem);
    QPalette pal = palette();
    pal.setColor(QPalette::Text,
                 problem.isEmpty() ? QPalette().color(QPalette::Text) : QColor(0xC0, 0, 0));
    setPalette(pal);
}

Control* NumberInputKind::makeWidget(const ControlDesc&, QWidget* parent) const
{
    return new NumberInput(*this, parent);
}
