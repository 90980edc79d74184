#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QString>

class Control;
class QWidget;

// Controls marked as showing what is out of date: their text dimmed but still
// readable, and a note put first in their tooltip and accessible description,
// until the mark is lifted and each is as it was. Marks of several owners may lie
// on one control at once (a lamp's and a refused input's): it stays dimmed while
// any does, with each note once, in the order they came.
class StaleMarks
{
  public:
    explicit StaleMarks(std::vector<QPointer<QWidget>> widgets);
    ~StaleMarks();
    StaleMarks(const StaleMarks&) = delete;
    StaleMarks& operator=(const StaleMarks&) = delete;

    // Marks every control with the note; a mark with another note replaces it.
    void mark(const QString& note);
    void lift();
    bool marked() const { return !note_.isEmpty(); }

  private:
    std::vector<QPointer<QWidget>> widgets_;
    QString note_;
};

// The marks for the controls of a panel that ids names.
std::unique_ptr<StaleMarks> MarksFor(const std::vector<int>& ids,
                                     const std::map<int, Control*>& controls);

// Says what a control says of itself, in its tooltip and accessible description;
// while it is marked out of date, the marks' notes stay first.
void SetExplanation(QWidget& widget, const QString& explanation);

// Text dimmed from `text` towards `background` as far as it stays readable on
// it, drawn strokes included (a contrast of at least 4.5:1); `text` itself
// where no dimming does.
QColor DimmedOn(const QColor& text, const QColor& background);
