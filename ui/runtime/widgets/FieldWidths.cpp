#include "FieldWidths.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this margin between its frame and its text on either side.
constexpr int kLineEditTextMargin = 2;

} // namespace

int FieldWidths::textWidth(const QFont& font, const QList<QString>& texts)
{
    const auto key = std::make_pair(font.key(), texts.join(u'\n'));
    const auto it = measured_.find(key);
    if (it != measured_.end()) {
        return it->second;
    }
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& t : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(t));
    }
    measured_.emplace(key, widest);
    return widest;
}

int FieldWidths::lineEditWidth(const QLineEdit* field, const QList<QString>& texts, bool signRoom)
{
    // One more pixel for the text cursor, which sits after the last character.
    int inner = textWidth(field->font(), texts) + 2 * kLineEditTextMargin + 1;
    const QMargins text = field->textMargins();
    const QMargins contents = field->contentsMargins();
    inner += text.left() + text.right() + contents.left() + contents.right();
    // An action beside the text (a warning sign) takes an icon and its margins.
    if (signRoom || !field->actions().isEmpty()) {
        const int icon = field->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, field);
        inner += icon + 6 + icon / 4;
    }
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    return field->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, field->sizeHint().height()),
                           field)
        .width();
}

QList<QString> InputSizingTexts()
{
    // Digits are the widest characters of a typed number in most fonts.
    return {QString(FieldWidths::kInputCharacters, u'8')};
}
