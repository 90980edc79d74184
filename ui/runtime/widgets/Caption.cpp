#include "Caption.h"

#include <cmath>

#include <QStringList>

#include "EngineeringText.h"
#include "NumberText.h"
#include "ReadoutText.h"
#include "ValueList.h"

namespace {

// Within a part the text never breaks: "R = 1" on one line and "Ω" on the next
// would read as another value.
constexpr QChar kNoBreak(0x00A0);

} // namespace

Caption::Caption(const ControlDesc& desc, const TextKind& kind, QWidget* parent)
    : QLabel(desc.label, parent), label_(desc.label)
{
    if (kind.heading) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
}

ReadoutText Caption::shownPart(const Part& part) const
{
    ReadoutText shown;
    if (!std::isfinite(part.value)) {
        shown.number = FormatNumber(part.value, 6);
        shown.unit = part.unit;
    } else {
        // A typed −0 is no quantity of its own: it reads 0, as its note does.
        const EngineeringSplit split =
            SplitEngineering(part.value == 0 ? 0.0 : part.value, locale(), 6);
        shown.number = split.mantissa;
        shown.unit = FormatPowerIndex(split.index, part.unit);
        shown.exact = ExactText(part.value, locale());
    }
    shown.text = shown.number + u' ' + shown.unit;
    return shown;
}

bool Caption::setCaptionValue(int part, const QString& name, double value, const QString& unit)
{
    parts_[part] = Part{name, value, unit};
    QStringList shown;
    for (const auto& [number, p] : parts_) {
        shown
            << QString(p.name + QStringLiteral(" = ") + shownPart(p).text).replace(u' ', kNoBreak);
    }
    const QString text = label_ + QStringLiteral(": ") + JoinValues(shown);
    // The values are what is read of it, not its label alone; long ones wrap between parts.
    // Set again, the same text would only lay the window out anew for the same pixels.
    if (!wordWrap()) {
        setWordWrap(true);
    }
    if (text != QLabel::text()) {
        setText(text);
    }
    if (text != accessibleName()) {
        setAccessibleName(text);
    }
    return true;
}

QList<std::pair<QString, ReadoutText>> Caption::copiedRows() const
{
    QList<std::pair<QString, ReadoutText>> rows;
    for (const auto& [number, part] : parts_) {
        rows.push_back({part.name, shownPart(part)});
    }
    return rows;
}

Control* TextKind::makeWidget(const ControlDesc& desc, QWidget* parent) const
{
    return new Caption(desc, *this, parent);
}

void TextKind::wire(const ControlDesc& self, const std::map<int, Control*>& controls) const
{
    if (buddy) {
        auto* caption = static_cast<QLabel*>(controls.at(self.id)->widget());
        QWidget* target = controls.at(*buddy)->widget();
        caption->setBuddy(target);
        // A screen reader names a control by the caption that labels it; a caption
        // shortened for the eye ("Z₀") then speaks the control's whole name.
        const QString shown = QString(caption->text()).remove(u'&');
        if (!target->accessibleName().isEmpty() && target->accessibleName() != shown) {
            caption->setAccessibleName(target->accessibleName());
        }
    }
}
