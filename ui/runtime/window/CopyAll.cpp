#include "CopyAll.h"

#include <QComboBox>
#include <QList>
#include <QLocale>

#include "Control.h"
#include "NumberText.h"
#include "Readout.h"

namespace {

// The unit of a number as chosen in its multiplier, or its own unit where it has
// no multiplier.
QString UnitOf(const NumberInputKind& number, const std::map<int, Control*>& controls)
{
    const auto it = number.multiplier ? controls.find(*number.multiplier) : controls.end();
    const auto* box =
        it != controls.end() ? qobject_cast<QComboBox*>(it->second->widget()) : nullptr;
    return box ? box->currentText() : number.unit;
}

} // namespace

QString CopyAllTable(const PanelDesc& desc, const std::map<int, Control*>& controls)
{
    QList<std::pair<QString, ReadoutText>> rows;
    for (const auto& c : desc.controls) {
        const QString quantity = QString(c.label).remove(u'&');
        Control* control = controls.at(c.id);
        if (const NumberInputKind* number = c.as<NumberInputKind>()) {
            double value = 0.0;
            control->value(value);
            ReadoutText shown;
            shown.number = FormatInputNumber(value, control->widget()->locale());
            shown.unit = UnitOf(*number, controls);
            rows.push_back({quantity, shown});
        } else if (auto* readout = dynamic_cast<Readout*>(control);
                   readout && !readout->isIndex()) {
            rows.push_back({quantity, readout->shown()});
        }
    }
    return CopyTable(rows);
}
