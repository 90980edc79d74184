#pragma once

#include <QAccessibleWidget>
#include <QStringList>

// A panel's window for assistive technology: a frame named by its title
// whose last child is a status bar, hidden, that holds one notification. The
// program's words (SpokenWords.h) are said through that notification: it
// takes them as its name and shows itself, which Orca reads out wherever the
// focus is, and, inside a status bar, without calling it a notification.
class PanelAccessible : public QAccessibleWidget
{
  public:
    explicit PanelAccessible(QWidget* panel);
    ~PanelAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Adds words to what the window says once this pass of the event loop is
    // done; words for a window the user is not in are not said.
    void say(const QString& words);

    // What the window said last, as its notification holds it.
    QString lastSaid() const;

  private:
    void sayGathered();

    QAccessible::Id bar_;
    QAccessible::Id notice_;
    QStringList gathered_;
    bool posted_ = false;
};
