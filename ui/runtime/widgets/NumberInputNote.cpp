#include <cmath>

#include <QPainter>
#include <QStyleOptionFrame>

#include "Contrast.h"
#include "EngineeringText.h"
#include "MultiplierSelector.h"
#include "NumberInput.h"

namespace {

// Numbers from 0.001 to 9999 are read at a glance; others are easily miscounted.
constexpr double kPlainSmallest = 0.001;
constexpr double kPlainLargest = 9999;

// The room between the number and its note, and after the note.
constexpr int kNoteGap = 6;
constexpr int kNoteEnd = 2;

// The note is set apart from the number by a quieter colour, the placeholder's
// as the field shows it, or the nearest to the text's that is still as readable
// as text must be.
QColor NoteColour(const QPalette& palette)
{
    constexpr double kReadable = 4.5;
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor placeholder = palette.color(QPalette::PlaceholderText);
    const QColor shown = Blend(base, placeholder.toRgb(), placeholder.alphaF());
    if (ContrastRatio(shown, base) >= kReadable) {
        return shown;
    }
    for (double share = 0.5; share < 1; share += 0.05) {
        const QColor quieter = Blend(base, text, share);
        if (ContrastRatio(quieter, base) >= kReadable) {
            return quieter;
        }
    }
    return text;
}

} // namespace

bool NumberInput::HasExponent(const QString& text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u'e' || c == u'E') && text[i - 1].isDigit()) {
            const QChar next = text[i + 1];
            const bool signedExponent = (next == u'-' || next == u'+' || next == QChar(0x2212)) &&
                                        i + 2 < text.size() && text[i + 2].isDigit();
            if (next.isDigit() || signedExponent) {
                return true;
            }
        }
    }
    return false;
}

void NumberInput::refreshNote()
{
    double factor = 1.0;
    if (multiplier_) {
        multiplier_->value(factor);
    }
    const double magnitude = std::abs(value_);
    const bool unusual =
        HasExponent(text()) ||
        (magnitude != 0 && (magnitude < kPlainSmallest || magnitude > kPlainLargest));
    const QString note =
        !edited_ && problem_.isEmpty() && std::isfinite(value_) && unusual
            ? QStringLiteral("= ") +
                  EngineeringQuantity(value_ * factor, quantity_.unitSymbol, locale())
            : QString();
    if (note == note_) {
        return;
    }
    if (note_.isEmpty()) {
        sizedWidth_ = minimumWidth();
    }
    note_ = note;
    const int noteWidth =
        note_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(note_) + kNoteGap + kNoteEnd;
    setTextMargins(0, 0, noteWidth, 0);
    // A note longer than the room beside the number widens the field for as long
    // as it shows, so that no digit of the number is hidden by it.
    const int textWidth = fontMetrics().horizontalAdvance(text());
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int chrome = width() - contents.width() + 2 * kNoteGap;
    setMinimumWidth(note_.isEmpty() ? sizedWidth_
                                    : std::max(sizedWidth_, textWidth + noteWidth + chrome));
    update();
    describe();
}

void NumberInput::describe()
{
    setAccessibleDescription(!unused_.isEmpty() ? unused_ : problem_.isEmpty() ? note_ : problem_);
}

void NumberInput::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (note_.isEmpty()) {
        return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int room = textMargins().right();
    const QRect area(contents.right() + 1 - room, contents.top(), room - kNoteEnd,
                     contents.height());
    QPainter painter(this);
    painter.setPen(NoteColour(palette()));
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, note_);
}
