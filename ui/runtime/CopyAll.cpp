/*
 * Builds one row for each number input and each non-index read-out of a panel, in the
 * description's order, and lets CopyTable turn the rows into text. The description supplies labels
 * and grid places, the map the live controls. Its ids must all be in the map, since at() throws
 * for one that is missing.
 */
#include "CopyAll.h"

#include <QComboBox>
#include <QList>
#include <QLocale>

#include "Control.h"
#include "NumberText.h"
#include "Readout.h"

namespace {

// The multiplier chosen beside a number: the first one after it in its row.
QString UnitBeside(const ControlDesc& number, const PanelDesc& desc,
                   const std::map<int, Control*>& controls)
{
    const ControlDesc* unit = nullptr;
    for (const auto& c : desc.controls) {
        // For a number in column 1 with selectors in columns 4 and 2, column 2 wins whatever their
        // order in the list.
        if (c.as<MultiplierSelectorKind>() && c.row == number.row && c.column > number.column &&
            (!unit || c.column < unit->column)) {
            unit = &c;
        }
    }
    const auto* box = unit ? qobject_cast<QComboBox*>(controls.at(unit->id)->widget()) : nullptr;
    return box ? box->currentText() : QString();
}

} // namespace

QString CopyAllTable(const PanelDesc& desc, const std::map<int, Control*>& controls)
{
    QList<std::pair<QString, ReadoutText>> rows;
    for (const auto& c : desc.controls) {
        // The mnemonic mark has no place in a table: "&Gain" becomes "Gain".
        const QString quantity = QString(c.label).remove(u'&');
        Control* control = controls.at(c.id);
        if (c.as<NumberInputKind>()) {
            double value = 0.0;
            control->value(value);
            ReadoutText shown;
            shown.number = FormatInputNumber(value, control->widget()->locale());
            shown.unit = UnitBeside(c, desc, controls);
            rows.push_back({quantity, shown});
        } else if (auto* readout = dynamic_cast<Readout*>(control);
                   readout && !readout->isIndex()) {
            rows.push_back({quantity, readout->shown()});
        }
    }
    return CopyTable(rows);
}
