#include "Caption.h"

Caption::Caption(const ControlDesc& desc, QWidget* parent) : QLabel(desc.label, parent)
{
    if (desc.heading) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
}
