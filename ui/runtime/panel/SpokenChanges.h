#pragma once

#include <vector>

#include <QObject>
#include <QString>

class ColourIndicator;
class QWidget;
class Readout;

// What one step changed in a panel's results and its lamp, said once when the
// step is done (SpokenText.h's summary): after a calculation, the focused
// result's new value, the first that changed, how many more did and the lamp's
// state, wherever in the window the focus is. The lamp alone is said when its
// state changes, not again at each keystroke that keeps it red.
class SpokenChanges : public QObject
{
  public:
    explicit SpokenChanges(QWidget& panel);

    // A result, at its place in the panel's grid, which gives the reading order.
    void watch(Readout& readout, int row, int column);
    void watch(ColourIndicator& lamp);

  private:
    struct Watched
    {
        Readout* readout;
        int row;
        int column;
        bool changed = false;
    };

    void post();
    void say();

    QWidget& panel_;
    std::vector<Watched> results_; // in reading order
    ColourIndicator* lamp_ = nullptr;
    QString lampSaid_; // the lamp's state as last said, or as it was when watched
    bool lampSet_ = false;
    bool written_ = false; // a result was shown afresh in this step
    bool posted_ = false;
};
