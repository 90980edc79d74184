#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QWidget>

#include "CallbackTypes.h"
#include "LayoutDescription.h"

class Control;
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
    QGridLayout* grid_ = nullptr;
    CtrlCallback closeCallback_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    std::map<int, Control*> controls_;
    std::vector<NumberInput*> numberInputs_; // in the layout's order
    std::vector<QWidget*> entries_;
    std::map<QObject*, std::pair<int, CtrlCallback>> rightClickTargets_;
};
