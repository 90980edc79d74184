/*
 * Field widths and the window's first size are settled here. SizeFields gives number fields their
 * minimum widths and decides which columns and rows take spare space; FitToScreen then reads the
 * layout's resulting hints and resizes the window, so widths must be set before it runs.
 */
#include "PanelSizing.h"

#include <set>

#include <QGridLayout>
#include <QScreen>
#include <QWidget>

#include "Control.h"
#include "FieldWidths.h"
#include "Readout.h"

// The map must hold each id in desc, since at() throws for a missing one.
void SizeFields(const PanelDesc& desc, const std::map<int, Control*>& controls, QGridLayout* grid)
{
    FieldWidths widths;
    std::set<int> fieldColumns;
    bool growsDown = false;
    for (const auto& c : desc.controls) {
        QWidget* w = controls.at(c.id)->widget();
        // The flag is set for Expanding and MinimumExpanding policies. One such control is enough
        // to claim the spare height.
        growsDown = growsDown || (w->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag);
        if (c.as<NumberInputKind>()) {
            w->setMinimumWidth(
                widths.lineEditWidth(static_cast<QLineEdit*>(w), InputSizingTexts()));
            fieldColumns.insert(c.column);
        } else if (auto* readout = dynamic_cast<Readout*>(controls.at(c.id))) {
            w->setMinimumWidth(widths.lineEditWidth(readout, readout->widestTexts()));
            // An index read-out gets its width but does not make its column stretch, so spare
            // width goes to the number fields.
            if (!readout->isIndex()) {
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
        // rowCount() is one past the last row: with rows 0 to 4 in use, the empty row 5 takes the
        // stretch.
        grid->setRowStretch(grid->rowCount(), 1);
    }
}

void FitToScreen(QWidget* window)
{
    // The style and font must be applied first, or the hints below would be measured without them.
    window->ensurePolished();
    window->adjustSize();
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    // Asked for again because adjustSize limits a window to a part of the screen.
    QSize size = window->sizeHint().expandedTo(minimum);
    if (const QScreen* screen = window->screen()) {
        // The window manager's frame comes on top of the window's own size.
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        // The minimum is applied last and wins even over the screen. With 1280×800 available, a
        // frame of 0×30 and a hint of 1000×900, a minimum of 600×500 gives 1000×770.
        size = size.boundedTo(screen->availableGeometry().size() - frame).expandedTo(minimum);
    }
    window->resize(size);
}
