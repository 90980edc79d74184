#include "PanelSizing.h"

#include <set>

#include <QGridLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "Control.h"
#include "FieldWidths.h"
#include "KeepOnScreen.h"

void SizeFields(const PanelDesc& desc, const std::map<int, Control*>& controls, QGridLayout* grid)
{
    FieldWidths widths;
    std::set<int> fieldColumns;
    bool growsDown = false;
    for (const auto& c : desc.controls) {
        QWidget* w = controls.at(c.id)->widget();
        growsDown = growsDown || (w->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag);
        if (const auto sized = controls.at(c.id)->sizedField()) {
            w->setMinimumWidth(widths.lineEditWidth(sized->field, sized->texts));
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

namespace {

// A window whose text needs more room than the screen has (a large scale factor
// on a small screen) would leave part of it beyond the screen's edge, out of
// reach; moved into a scroll area, all of it can still be reached and read.
void ScrollContents(QWidget* window)
{
    auto* contents = new QWidget;
    // Takes the window's layout, and with it every control, to the contents.
    contents->setLayout(window->layout());
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
}

} // namespace

void FitToScreen(QWidget* window)
{
    window->ensurePolished();
    window->adjustSize();
    QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    QSize size = window->sizeHint().expandedTo(minimum);
    if (const QScreen* screen = window->screen()) {
        // The window manager's frame comes on top of the window's own size.
        const QSize frame = Decorations(*window);
        const QSize room = screen->availableGeometry().size() - frame;
        // Fitted again once the frame is known, a window that already scrolls
        // only takes the smaller room.
        if (minimum.width() > room.width() || minimum.height() > room.height()) {
            if (!window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
                ScrollContents(window);
            }
            minimum = minimum.boundedTo(room);
            window->setMinimumSize(minimum);
        }
        size = size.boundedTo(room).expandedTo(minimum);
    }
    window->resize(size);
}
