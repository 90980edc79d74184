/*
 * A window is built from its description: the constructor creates the controls, places them in a
 * grid, links labels to their buddies and widens the empty columns. After that the panel mainly
 * routes events. Control events, right clicks and a close request reach the program's callbacks
 * through dispatch, which adds the panel's handle. Enter goes to the default button instead, whose
 * click then takes the ordinary control path.
 */
#include "Panel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "Control.h"
#include "Events.h"
#include "HidingWindow.h"

Panel::Panel(const PanelDesc& desc, int handle, const CallbackLookup& lookup) : handle_(handle)
{
    setWindowTitle(desc.title);
    // Closing this window must not count towards Qt's quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (!desc.closeCallback.isEmpty()) {
        closeCallback_ = lookup(desc.closeCallback);
    } else {
        new HidingWindow(*this);
    }
    grid_ = new QGridLayout(this);
    for (const auto& c : desc.controls) {
        addControl(c, lookup);
    }
    // A second pass, because a label may come before its buddy in the list. Both ids must exist,
    // since at() throws otherwise, and the cast relies on text controls being QLabels.
    for (const auto& c : desc.controls) {
        const TextKind* text = c.as<TextKind>();
        if (text && text->buddy) {
            static_cast<QLabel*>(controls_.at(c.id)->widget())
                ->setBuddy(controls_.at(*text->buddy)->widget());
        }
    }
    // A column the layout leaves empty between others separates two groups.
    for (int column = 0; column < grid_->columnCount(); ++column) {
        bool empty = true;
        for (int row = 0; row < grid_->rowCount() && empty; ++row) {
            // A cell covered by a spanning control also yields an item, so a column that is merely
            // spanned does not count as empty.
            empty = grid_->itemAtPosition(row, column) == nullptr;
        }
        if (empty) {
            grid_->setColumnMinimumWidth(column, fontMetrics().height());
        }
    }
}

void Panel::addControl(const ControlDesc& desc, const CallbackLookup& lookup)
{
    // The active alternative in fields builds its own widget. The panel is the Qt parent and owns
    // it; controls_ keeps plain pointers.
    Control* control =
        std::visit([&](const auto& kind) { return kind.makeWidget(desc, this); }, desc.fields);
    QWidget* w = control->widget();
    w->setObjectName(QStringLiteral("control%1").arg(desc.id));
    // The ampersand marks the shortcut letter and should not be read aloud: "&Run" becomes "Run".
    w->setAccessibleName(QString(desc.label).remove(u'&'));
    grid_->addWidget(w, desc.row, desc.column, desc.rowSpan, desc.columnSpan);
    if (desc.hidden) {
        // Its place is kept from the start, so nothing moves when it appears.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        w->hide();
    }
    const CommandButtonKind* command = desc.as<CommandButtonKind>();
    if (command && command->isDefault) {
        defaultButton_ = static_cast<QPushButton*>(w);
    }

    // An unnamed callback must not reach lookup: the one LoadPanel passes uses at(), which throws
    // for names it does not hold.
    const CtrlCallback callback = desc.callback.isEmpty() ? nullptr : lookup(desc.callback);
    if (callback) {
        // The id and callback are captured by value because the sink is used after desc may be
        // gone.
        control->setEventSink(
            [this, callback, id = desc.id](int event) { dispatch(callback, id, event); });
        // A right click may land on an inner widget (a graph's viewport, a lamp's
        // text); all of them speak for the control.
        w->installEventFilter(this);
        rightClickTargets_[w] = {desc.id, callback};
        // Finds descendants at any depth, but only those that exist now; an inner widget created
        // later would not be covered.
        for (QWidget* inner : w->findChildren<QWidget*>()) {
            inner->installEventFilter(this);
            rightClickTargets_[inner] = {desc.id, callback};
        }
    }
    controls_[desc.id] = control;
}

// Null for an unknown id, which the handle functions turn into a failure code.
Control* Panel::control(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

// The callback must not be null; callers test for that before they get here.
void Panel::dispatch(CtrlCallback callback, int control, int event)
{
    callback(handle_, control, event, nullptr, 0, 0);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        const auto it = rightClickTargets_.find(watched);
        if (it != rightClickTargets_.end()) {
            dispatch(it->second.second, it->second.first, kEventRightClick);
            // Stops the event, so the widget's own context menu, such as a line edit's, does not
            // open as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Panel::keyPressEvent(QKeyEvent* event)
{
    // Inputs pass Enter on once their edit is finished, so the default command
    // reads the values as they now stand.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
        defaultButton_->isVisible() && defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Panel::closeEvent(QCloseEvent* event)
{
    if (closeCallback_) {
        // The window stays open unless the callback itself takes it away. Control number 0 in the
        // call below means that no single control sent the event.
        event->ignore();
        dispatch(closeCallback_, 0, kEventCommit);
        return;
    }
    QWidget::closeEvent(event);
}
