#include "FieldSizing.h"

#include <set>

#include <QGridLayout>
#include <QWidget>

#include "Control.h"
#include "FieldWidths.h"

void SizeFields(const PanelDesc& desc, const std::map<int, Control*>& controls, QGridLayout* grid)
{
    FieldWidths widths;
    std::set<int> fieldColumns;
    bool growsDown = false;
    for (const auto& c : desc.controls) {
        QWidget* w = controls.at(c.id)->widget();
        growsDown = growsDown || (w->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag);
        if (const auto sized = controls.at(c.id)->sizedField()) {
            // A compact window has no wider column to lend a refused input's sign its
            // room, so the input keeps it from the start.
            w->setMinimumWidth(widths.lineEditWidth(sized->field, sized->texts,
                                                    desc.compact && sized->mayBeRefused));
            if (sized->stretches) {
                fieldColumns.insert(c.column);
            }
        }
    }
    for (int column : fieldColumns) {
        grid->setColumnStretch(column, 1);
    }
    // Rows of fields keep together under their headings; what height is left
    // over gathers below them.
    if (!growsDown) {
        grid->setRowStretch(grid->rowCount(), 1);
    }
}
