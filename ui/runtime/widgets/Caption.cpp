#include "Caption.h"

Caption::Caption(const ControlDesc& desc, const TextKind& kind, QWidget* parent)
    : QLabel(desc.label, parent)
{
    if (kind.heading) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
}

Control* TextKind::makeWidget(const ControlDesc& desc, QWidget* parent) const
{
    return new Caption(desc, *this, parent);
}

void TextKind::wire(const ControlDesc& self, const std::map<int, Control*>& controls) const
{
    if (buddy) {
        static_cast<QLabel*>(controls.at(self.id)->widget())
            ->setBuddy(controls.at(*buddy)->widget());
    }
}
