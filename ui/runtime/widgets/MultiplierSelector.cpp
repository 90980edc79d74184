#include "MultiplierSelector.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "Events.h"
#include "FixedKeys.h"
#include "QuantityText.h"
#include "SpokenText.h"
#include "SpokenWords.h"

namespace {

// The exponent of a factor that is exactly a power of ten. The power is read
// from its decimal text, correctly rounded, as the layout's factor was, since
// std::pow need not give the same double.
std::optional<int> PowerOfTen(double factor)
{
    if (!(factor > 0) || !std::isfinite(factor)) {
        return std::nullopt;
    }
    const int exponent = static_cast<int>(std::lround(std::log10(factor)));
    const std::string text = "1e" + std::to_string(exponent);
    double power = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), power);
    return power == factor ? std::optional<int>(exponent) : std::nullopt;
}

// The power of ten that a typed letter names as an SI prefix ("k", "M", "m",
// "u" or "µ" for micro), read as a number input reads a prefix after a number.
std::optional<int> PrefixLetter(const QString& letter)
{
    QuantityInput any;
    for (int exponent = -24; exponent <= 24; exponent += 3) {
        any.prefixes.push_back(exponent);
    }
    const ParsedQuantity parsed = ParseQuantity(u'1' + letter, QLocale::c(), any);
    return parsed.ok ? parsed.prefix : std::nullopt;
}

} // namespace

MultiplierSelector::MultiplierSelector(const MultiplierSelectorKind& kind, QWidget* parent)
    : QComboBox(parent), words_(kind.words)
{
    for (const auto& factor : kind.factors) {
        addItem(factor.label);
        factors_.push_back(factor.value);
        exponents_.push_back(PowerOfTen(factor.value));
    }
    setCurrentIndex(kind.selected);
    connect(this, &QComboBox::activated, this, [this](int) { report(kEventValueChanged); });
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleEvent said(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&said);
        }
        // The user's own choice is said; a choice an input makes for a typed
        // prefix is said by the input, with its number.
        if (hasFocus()) {
            Speak(this, words_ ? currentText() : SpokenUnit(currentText()));
        }
    });
}

bool MultiplierSelector::value(double& out) const
{
    if (currentIndex() < 0) {
        return false;
    }
    out = factors_[static_cast<std::size_t>(currentIndex())];
    return true;
}

bool MultiplierSelector::setValue(double v)
{
    const auto it = std::find(factors_.begin(), factors_.end(), v);
    if (it == factors_.end()) {
        return false;
    }
    setCurrentIndex(static_cast<int>(it - factors_.begin()));
    return true;
}

QList<int> MultiplierSelector::exponents() const
{
    QList<int> out;
    for (const auto& exponent : exponents_) {
        if (exponent) {
            out.push_back(*exponent);
        }
    }
    return out;
}

bool MultiplierSelector::chooseExponent(int exponent)
{
    const auto it = std::find(exponents_.begin(), exponents_.end(), std::optional<int>(exponent));
    if (it == exponents_.end()) {
        return false;
    }
    const int index = static_cast<int>(it - exponents_.begin());
    if (index != currentIndex()) {
        setCurrentIndex(index);
        report(kEventValueChanged);
    }
    return true;
}

void MultiplierSelector::keyPressEvent(QKeyEvent* event)
{
    if (IsKey(KeyAction::Copy, *event)) {
        QGuiApplication::clipboard()->setText(currentText());
        event->accept();
        return;
    }
    // The list's own search matches the start of a label regardless of case,
    // which takes "M" to mΩ and finds nothing for "u"; a prefix letter is
    // answered here, case-sensitively, and any other key is the list's.
    const Qt::KeyboardModifiers extra =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!words_ && event->text().size() == 1 && extra == Qt::NoModifier) {
        if (const std::optional<int> exponent = PrefixLetter(event->text())) {
            chooseExponent(*exponent);
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

Control* MultiplierSelectorKind::makeWidget(const ControlDesc&, QWidget* parent) const
{
    return new MultiplierSelector(*this, parent);
}

std::optional<ReadoutText> MultiplierSelector::copiedValue() const
{
    if (scalesInput_) {
        return std::nullopt;
    }
    return ReadoutText{currentText(), QString(), currentText(), QString(), QString()};
}
