#pragma once

#include <QObject>

class Panel;

// Places a panel's window as it is first shown: the main window at the top
// left of its screen's work area, any other where it covers none of the
// program's windows on the screen or coming back to it and leaves room for
// those the user may still open, or where it does the least harm when the
// screen cannot hold them all. A window is placed once; after that it stays
// where it is put, by the program or the user. Owned by the window it serves.
class WindowOpening : public QObject
{
  public:
    explicit WindowOpening(Panel& panel);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeOnFirstShow();

    Panel& panel_;
};
