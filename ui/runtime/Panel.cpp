#include "Panel.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "Control.h"
#include "CopyAll.h"
#include "Events.h"
#include "PanelSizing.h"
#include "Readout.h"
#include "TabOrder.h"

namespace {

// The keys that ask for a control's context menu where no mouse is used.
bool IsMenuKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

Panel::Panel(const PanelDesc& desc, int handle, const CallbackLookup& lookup) : handle_(handle)
{
    setWindowTitle(desc.title);
    setAttribute(Qt::WA_QuitOnClose, false);
    if (!desc.closeCallback.isEmpty()) {
        closeCallback_ = lookup(desc.closeCallback);
    }
    grid_ = new QGridLayout(this);
    for (const auto& c : desc.controls) {
        addControl(c, lookup);
    }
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
            empty = grid_->itemAtPosition(row, column) == nullptr;
        }
        if (empty) {
            grid_->setColumnMinimumWidth(column, fontMetrics().height());
        }
    }
    pairReadouts(desc);
    SizeFields(desc, controls_, grid_);
    OrderTabStops(desc, controls_);
    if (desc.copyAll) {
        addCopyAll(desc);
    }
}

void Panel::pairReadouts(const PanelDesc& desc)
{
    for (const auto& c : desc.controls) {
        const IndexReadoutKind* index = c.as<IndexReadoutKind>();
        if (index && index->mantissa) {
            static_cast<Readout*>(controls_.at(c.id))
                ->scale(static_cast<Readout*>(controls_.at(*index->mantissa)));
        }
    }
}

void Panel::addCopyAll(const PanelDesc& desc)
{
    auto* copyAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    copyAll->setContext(Qt::WindowShortcut);
    connect(copyAll, &QShortcut::activated, this,
            [this, desc] { QGuiApplication::clipboard()->setText(CopyAllTable(desc, controls_)); });
}

void Panel::addControl(const ControlDesc& desc, const CallbackLookup& lookup)
{
    Control* control =
        std::visit([&](const auto& kind) { return kind.makeWidget(desc, this); }, desc.fields);
    QWidget* w = control->widget();
    w->setObjectName(QStringLiteral("control%1").arg(desc.id));
    w->setAccessibleName(QString(desc.label).remove(u'&'));
    grid_->addWidget(w, desc.row, desc.column, desc.rowSpan, desc.columnSpan);
    if (desc.hidden) {
        w->hide();
    }
    const CommandButtonKind* command = desc.as<CommandButtonKind>();
    if (command && command->isDefault) {
        defaultButton_ = static_cast<QPushButton*>(w);
    }

    const CtrlCallback callback = desc.callback.isEmpty() ? nullptr : lookup(desc.callback);
    if (callback) {
        control->setEventSink(
            [this, callback, id = desc.id](int event) { dispatch(callback, id, event); });
        // A right click may land on an inner widget (a graph's viewport, a lamp's
        // text); all of them speak for the control.
        w->installEventFilter(this);
        rightClickTargets_[w] = {desc.id, callback};
        for (QWidget* inner : w->findChildren<QWidget*>()) {
            inner->installEventFilter(this);
            rightClickTargets_[inner] = {desc.id, callback};
        }
    }
    controls_[desc.id] = control;
}

Control* Panel::control(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void Panel::dispatch(CtrlCallback callback, int control, int event)
{
    callback(handle_, control, event, nullptr, 0, 0);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    // On a read-out the menu key and Shift+F10 ask for help as a right click
    // does, whether or not the platform also turns them into a context-menu event.
    const bool menuKey = event->type() == QEvent::KeyPress &&
                         IsMenuKey(static_cast<QKeyEvent*>(event)) &&
                         dynamic_cast<Readout*>(watched);
    if (event->type() == QEvent::ContextMenu || menuKey) {
        const auto it = rightClickTargets_.find(watched);
        if (it != rightClickTargets_.end()) {
            dispatch(it->second.second, it->second.first, kEventRightClick);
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
        event->ignore();
        dispatch(closeCallback_, 0, kEventCommit);
        return;
    }
    QWidget::closeEvent(event);
}
