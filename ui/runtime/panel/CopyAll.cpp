#include "CopyAll.h"

#include <QList>
#include <QWidget>

#include "Control.h"

QString CopyAllTable(const PanelDesc& desc, const std::map<int, Control*>& controls)
{
    QList<std::pair<QString, ReadoutText>> rows;
    for (const auto& c : desc.controls) {
        // A hidden read-out (the cursor's, before the cursor has moved) shows nothing to copy.
        Control* control = controls.at(c.id);
        if (control->widget()->isHidden()) {
            continue;
        }
        if (const auto shown = control->copiedValue()) {
            rows.push_back({QString(c.label).remove(u'&'), *shown});
        }
        rows += control->copiedRows();
    }
    return CopyTable(rows);
}
