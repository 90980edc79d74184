#include "Panel.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QWhatsThis>

#include "AboutBox.h"
#include "ClearOfInputs.h"
#include "ColourIndicator.h"
#include "Control.h"
#include "CopyAll.h"
#include "Events.h"
#include "FieldSizing.h"
#include "FixedKeys.h"
#include "GraphSlot.h"
#include "HelpText.h"
#include "HelpWindow.h"
#include "HidingWindow.h"
#include "KeepOnScreen.h"
#include "NumberInput.h"
#include "Readout.h"
#include "SpokenChanges.h"
#include "TabOrder.h"
#include "WindowFrame.h"
#include "WindowOpening.h"

Panel::Panel(const PanelDesc& desc, int handle, const CallbackLookup& lookup)
    : handle_(handle), resource_(desc.resource), desc_(desc), lookup_(lookup)
{
    setWindowTitle(desc.title);
    setAttribute(Qt::WA_QuitOnClose, false);
    if (!desc.closeCallback.isEmpty()) {
        closeCallback_ = lookup(desc.closeCallback);
    } else {
        hiding_ = new HidingWindow(*this);
    }
    new KeepOnScreen(*this);
    new WindowOpening(*this);
    addHelpKeys();
}

void Panel::addHelpKeys()
{
    const auto add = [this](KeyAction action, auto slot) {
        for (const QKeySequence& keys : SequencesOf(action)) {
            auto* shortcut = new QShortcut(keys, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, slot);
        }
    };
    add(KeyAction::Help, [this] { showHelp(); });
    add(KeyAction::WhatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
    add(KeyAction::About, [this] { ShowAbout(this); });
}

std::vector<GraphApi::KeyHelp> Panel::graphKeys()
{
    std::vector<GraphApi::KeyHelp> keys;
    for (const auto& [id, control] : controls_) {
        if (auto* slot = dynamic_cast<GraphSlot*>(control)) {
            if (GraphApi* graph = slot->graph()) {
                const auto own = graph->keyHelp();
                keys.insert(keys.end(), own.begin(), own.end());
            }
        }
    }
    return keys;
}

void Panel::showHelp()
{
    build();
    if (!help_) {
        help_ = new HelpWindow(windowTitle(), this);
        help_->setWindowFlag(Qt::Window);
        // Read beside the window it explains, which it should not hide.
        KeepInputsInView(*help_, [this] { return entryRects(); });
    }
    // Made again at each F1: the graph's keys come with the traces plotted.
    help_->setHelp(PanelHelpHtml(desc_, graphKeys()));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

bool Panel::takeMessage(const QString& title, const QString& message)
{
    if (!taking_) {
        return false;
    }
    taken_ = {title, message};
    return true;
}

QString Panel::whatsThis(int id)
{
    build();
    const ControlDesc* desc = desc_.control(id);
    Control* control = controls_.count(id) ? controls_.at(id) : nullptr;
    if (!desc || !control) {
        return {};
    }
    // A control says what its right click would: its callback's own help.
    QString said;
    for (const auto& [target, bound] : rightClickTargets_) {
        if (bound.first == id) {
            taken_.reset();
            taking_ = true;
            dispatch(bound.second, id, kEventRightClick);
            taking_ = false;
            if (taken_) {
                said = QStringLiteral("<b>%1</b><br>%2")
                           .arg(taken_->first.toHtmlEscaped(), taken_->second.toHtmlEscaped());
            }
            break;
        }
    }
    // An input also says what it takes, with or without such help.
    if (const auto* input = desc->as<NumberInputKind>()) {
        return (said.isEmpty() ? QStringLiteral("<b>%1</b>").arg(PlainLabel(desc->label)) : said) +
               QStringLiteral("<br>") + InputTakes(*input);
    }
    if (!said.isEmpty()) {
        return said;
    }
    if (const auto* list = desc->as<MultiplierSelectorKind>()) {
        return ChoiceHelp(*desc, *list);
    }
    if (desc->as<GraphKind>()) {
        // Only the graph's own: the window's keys are in its help.
        return RowsHelp(PlainLabel(desc->label), GraphRows(graphKeys()));
    }
    const QWidget* w = control->widget();
    const QString about = w->accessibleDescription();
    if (const auto* command = desc->as<CommandButtonKind>()) {
        QStringList keys;
        const QKeySequence mnemonic = QKeySequence::mnemonic(desc->label);
        if (!mnemonic.isEmpty()) {
            keys << mnemonic.toString(QKeySequence::NativeText);
        }
        if (!command->shortcut.isEmpty()) {
            keys << QKeySequence(command->shortcut).toString(QKeySequence::NativeText);
        }
        if (command->isDefault) {
            keys << KeysText(KeyAction::DefaultCommand);
        }
        return QStringLiteral("<b>%1</b><br>%2")
            .arg(PlainLabel(desc->label),
                 QCoreApplication::translate("Keys", "Keys: %1.")
                     .arg(keys.join(QStringLiteral("; ")).toHtmlEscaped()));
    }
    // A caption speaks for the control it names.
    if (const auto* text = desc->as<TextKind>()) {
        return text->buddy && *text->buddy != id ? whatsThis(*text->buddy) : QString();
    }
    return about.isEmpty() ? QStringLiteral("<b>%1</b>").arg(PlainLabel(desc->label))
                           : QStringLiteral("<b>%1</b><br>%2")
                                 .arg(PlainLabel(desc->label), about.toHtmlEscaped());
}

void Panel::build()
{
    if (grid_) {
        return;
    }
    grid_ = new QGridLayout(this);
    for (const auto& c : desc_.controls) {
        addControl(c, lookup_);
    }
    // Each kind links its widget to the others its fields name.
    for (const auto& c : desc_.controls) {
        std::visit([&](const auto& kind) { kind.wire(c, controls_); }, c.fields);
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
    speakChanges();
    SizeFields(desc_, controls_, grid_);
    OrderTabStops(desc_, controls_);
    if (desc_.copyAll || desc_.copyFirst) {
        addCopyAll();
    }
}

// A panel with a graph leaves its read-outs to the graph, which says where its
// cursor is in its own words.
void Panel::speakChanges()
{
    const bool graph = std::any_of(desc_.controls.begin(), desc_.controls.end(),
                                   [](const ControlDesc& c) { return c.as<GraphKind>(); });
    if (graph) {
        return;
    }
    auto* changes = new SpokenChanges(*this);
    for (const auto& c : desc_.controls) {
        Control* control = controls_.at(c.id);
        if (auto* readout = dynamic_cast<Readout*>(control); readout && !readout->isIndex()) {
            changes->watch(*readout, c.row, c.column);
        } else if (auto* lamp = dynamic_cast<ColourIndicator*>(control)) {
            changes->watch(*lamp);
        }
    }
}

void Panel::addCopyAll()
{
    for (const QKeySequence& keys : SequencesOf(KeyAction::CopyAll)) {
        auto* copyAll = new QShortcut(keys, this);
        copyAll->setContext(Qt::WindowShortcut);
        connect(copyAll, &QShortcut::activated, this, [this] {
            const QString first = copyFirst_ ? copyFirst_() : QString();
            QGuiApplication::clipboard()->setText(first + copyTable());
        });
    }
}

QString Panel::copyTable()
{
    build();
    return CopyAllTable(desc_, controls_);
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
        // Its place is kept from the start, so nothing moves when it appears, unless it is a
        // section that only some choices show, whose room would stand empty under the others.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(!desc.collapses);
        w->setSizePolicy(policy);
        w->hide();
    }
    const CommandButtonKind* command = desc.as<CommandButtonKind>();
    if (command && command->isDefault) {
        defaultButton_ = static_cast<QPushButton*>(w);
    }

    if (desc.as<NumberInputKind>()) {
        numberInputs_.push_back(static_cast<NumberInput*>(control));
    }
    if (std::visit([](const auto& kind) { return kind.tabGroup; }, desc.fields) ==
        TabGroup::Entries) {
        entries_.push_back(w);
    }

    const CtrlCallback callback = desc.callback.isEmpty() ? nullptr : lookup(desc.callback);
    if (callback) {
        const bool guarded = command && command->needsValidInputs;
        control->setEventSink([this, callback, guarded, id = desc.id](int event) {
            if (guarded && event == kEventCommit && !inputsReadable()) {
                return;
            }
            dispatch(callback, id, event);
        });
    }
    // The kind's further callbacks, each reported under its key.
    desc.forEachBound([&](QLatin1StringView key, const QString& name) {
        if (key != QLatin1StringView(ControlDesc::kCallbackKey)) {
            control->setEventSink(QString(key), [this, further = lookup(name), id = desc.id](
                                                    int event) { dispatch(further, id, event); });
        }
    });
    if (callback && rightClickGoesToCallback(desc)) {
        // A right click may land on an inner widget (a graph's viewport, a lamp's
        // text); all of them speak for the control.
        w->installEventFilter(this);
        rightClickTargets_[w] = {desc.id, callback};
        for (QWidget* inner : w->findChildren<QWidget*>()) {
            inner->installEventFilter(this);
            rightClickTargets_[inner] = {desc.id, callback};
        }
    }
    // What's This asks the control under the pointer, or any widget inside it.
    w->installEventFilter(this);
    whatsThisTargets_[w] = desc.id;
    for (QWidget* inner : w->findChildren<QWidget*>()) {
        inner->installEventFilter(this);
        whatsThisTargets_[inner] = desc.id;
    }
    controls_[desc.id] = control;
}

Control* Panel::control(int id)
{
    build();
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

std::vector<QRect> Panel::entryRects() const
{
    std::vector<QRect> rects;
    for (const QWidget* w : entries_) {
        if (w->isVisible()) {
            rects.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
        }
    }
    return rects;
}

namespace {

// What covering a control of the main window costs, by what a person does with it.
Harm HarmOf(const ControlDesc& desc, const PanelDesc& panel)
{
    // A caption stands for the control it names: hiding it hides what that is.
    if (const TextKind* text = desc.as<TextKind>(); text && text->buddy) {
        if (const ControlDesc* named = panel.control(*text->buddy); named && named != &desc) {
            return HarmOf(*named, panel);
        }
    }
    switch (std::visit([](const auto& kind) { return kind.tabGroup; }, desc.fields)) {
    case TabGroup::Entries:
        return Harm::Entries;
    case TabGroup::Commands:
        return Harm::Commands;
    case TabGroup::Results:
        break;
    }
    return Harm::Readings;
}

bool HoldsGraph(const PanelDesc& panel)
{
    return std::any_of(panel.controls.begin(), panel.controls.end(),
                       [](const ControlDesc& c) { return c.as<GraphKind>() != nullptr; });
}

} // namespace

std::vector<ScreenPart> Panel::coverParts() const
{
    const QRect frame = FrameOf(*this);
    if (!isMainWindow()) {
        return {{frame, HoldsGraph(desc_) ? Harm::Picture : Harm::Window}};
    }
    std::vector<ScreenPart> parts{{frame, Harm::Margin}};
    // A window too small for its controls scrolls them: only what lies inside it is seen.
    const QRect inside(mapToGlobal(QPoint(0, 0)), size());
    for (const ControlDesc& desc : desc_.controls) {
        const auto it = controls_.find(desc.id);
        if (it == controls_.end()) {
            continue;
        }
        const QWidget* w = it->second->widget();
        const QRect shown = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersected(inside);
        if (w->isVisible() && !shown.isEmpty()) {
            parts.push_back({shown, HarmOf(desc, desc_)});
        }
    }
    return parts;
}

std::optional<QRect> Panel::returningFrame() const
{
    return hiding_ && !isVisible() ? hiding_->lastFrame() : std::nullopt;
}

void Panel::dispatch(CtrlCallback callback, int control, int event)
{
    callback(handle_, control, event, nullptr, 0, 0);
}

// Ends every edit in progress, so typed prefixes choose their factors before the
// command reads the values; false, with the first refused input pointed out,
// while any input holds text it cannot read.
bool Panel::inputsReadable()
{
    for (NumberInput* input : numberInputs_) {
        input->finishEdit();
    }
    for (NumberInput* input : numberInputs_) {
        if (!input->isTextValid()) {
            input->pointOutProblem();
            return false;
        }
    }
    return true;
}

// Inputs whose layout asks for it keep the edit menu a text field offers;
// every other control with a callback hands its right click to the callback.
bool Panel::rightClickGoesToCallback(const ControlDesc& desc)
{
    const NumberInputKind* number = desc.as<NumberInputKind>();
    return !(number && number->editMenu);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis) {
        const auto target = whatsThisTargets_.find(watched);
        if (target != whatsThisTargets_.end()) {
            const QString text = whatsThis(target->second);
            if (text.isEmpty()) {
                return false;
            }
            if (event->type() == QEvent::WhatsThis) {
                const auto* help = static_cast<QHelpEvent*>(event);
                QWhatsThis::showText(help->globalPos(), text, static_cast<QWidget*>(watched));
            }
            event->accept();
            return true;
        }
    }
    // On a read-out the menu key and Shift+F10 ask for help as a right click
    // does, whether or not the platform also turns them into a context-menu event.
    const bool menuKey = event->type() == QEvent::KeyPress &&
                         IsKey(KeyAction::ResultHelp, *static_cast<QKeyEvent*>(event)) &&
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

// Shift+F10 is the menu key of keyboards without one; Qt maps only the menu key
// itself to a context-menu event, so the panel sends it to the focused control.
void Panel::openFocusedContextMenu()
{
    QWidget* w = focusWidget();
    if (!w) {
        return;
    }
    const QPoint at(0, w->height() / 2);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &menu);
}

void Panel::keyPressEvent(QKeyEvent* event)
{
    // The menu key itself reaches the control as a context-menu event already.
    if (IsKey(KeyAction::ResultHelp, *event) && event->key() != Qt::Key_Menu) {
        openFocusedContextMenu();
        return;
    }
    // Inputs pass Enter on once their edit is finished, so the default command
    // reads the values as they now stand.
    if (IsKey(KeyAction::DefaultCommand, *event) && defaultButton_ && defaultButton_->isVisible() &&
        defaultButton_->isEnabled()) {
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
