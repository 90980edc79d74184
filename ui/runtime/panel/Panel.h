#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QWidget>

#include "CallbackTypes.h"
#include "CoverHarm.h"
#include "LayoutDescription.h"
#include "WindowPlacement.h"

class Control;
class HidingWindow;
class NumberInput;
class QGridLayout;
class QPushButton;

// A window built from its layout description: controls in a grid, each kept by
// its identifier, each event passed to the callback the layout binds to it.
class Panel : public QWidget
{
  public:
    using CallbackLookup = std::function<CtrlCallback(const QString& name)>;

    Panel(const PanelDesc& desc, int handle, const CallbackLookup& lookup);

    // Makes the controls, once: at the first show or the first need of a control,
    // so a window that is never opened costs no more than its description.
    void build();

    int handle() const { return handle_; }
    int resource() const { return resource_; }
    // Whether its window first opens at the size at which no text is cut, each
    // field as narrow as the widest text it may show.
    bool opensSmallest() const { return desc_.compact; }
    Control* control(int id);
    // Where on the screen the shown controls that take what a person enters
    // lie, which the program's other windows should leave in view.
    std::vector<QRect> entryRects() const;

    // Whether this is the window the others open beside: the one whose closing
    // the program handles (the others only hide).
    bool isMainWindow() const { return !desc_.closeCallback.isEmpty(); }
    // What another window over this one would hide, part by part: the main
    // window's inputs, buttons, read-outs and the rest of its frame; any other
    // window as a whole.
    std::vector<ScreenPart> coverParts() const;
    // Where a hidden window comes back when shown again (its outer frame);
    // none while it is shown or before it was first shown.
    std::optional<QRect> returningFrame() const;
    // Whether the window has been shown, and so placed, once.
    bool opened() const { return opened_; }
    void setOpened() { opened_ = true; }

    // The windows the user may open after this one, at their first sizes
    // inside their frames, which its first place must leave room for.
    using SizesToCome = std::function<std::vector<WindowSizes>(const Panel& opening)>;
    void setSizesToCome(SizesToCome sizes) { sizesToCome_ = std::move(sizes); }
    std::vector<WindowSizes> sizesToCome() const
    {
        return sizesToCome_ ? sizesToCome_(*this) : std::vector<WindowSizes>{};
    }

    // What Ctrl+Shift+C copies of this panel alone: its inputs and shown results.
    QString copyTable();
    // Where the table that Ctrl+Shift+C copies before this panel's own comes from.
    void setCopyFirst(std::function<QString()> table) { copyFirst_ = std::move(table); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void addControl(const ControlDesc& desc, const CallbackLookup& lookup);
    void addCopyAll();
    void speakChanges();
    void dispatch(CtrlCallback callback, int control, int event);
    bool inputsReadable();
    static bool rightClickGoesToCallback(const ControlDesc& desc);
    void openFocusedContextMenu();

    int handle_;
    int resource_;
    PanelDesc desc_;
    CallbackLookup lookup_;
    std::function<QString()> copyFirst_;
    SizesToCome sizesToCome_;
    HidingWindow* hiding_ = nullptr;
    bool opened_ = false;
    QGridLayout* grid_ = nullptr;
    CtrlCallback closeCallback_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    std::map<int, Control*> controls_;
    std::vector<NumberInput*> numberInputs_; // in the layout's order
    std::vector<QWidget*> entries_;
    std::map<QObject*, std::pair<int, CtrlCallback>> rightClickTargets_;
};
