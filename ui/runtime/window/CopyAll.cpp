#include "CopyAll.h"

#include <QList>

#include "Control.h"

QString CopyAllTable(const PanelDesc& desc, const std::map<int, Control*>& controls)
{
    QList<std::pair<QString, ReadoutText>> rows;
    for (const auto& c : desc.controls) {
        if (const auto shown = controls.at(c.id)->copiedValue()) {
            rows.push_back({QString(c.label).remove(u'&'), *shown});
        }
    }
    return CopyTable(rows);
}
