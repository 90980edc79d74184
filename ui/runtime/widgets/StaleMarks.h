#pragma once

#include <vector>

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QString>

class QWidget;

// Controls marked as showing what is out of date: their text dimmed but still
// readable, and a note put first in their tooltip and accessible description,
// until the mark is lifted and each is as it was.
class StaleMarks
{
  public:
    explicit StaleMarks(std::vector<QPointer<QWidget>> widgets);

    // Marks every control with the note; a mark with another note replaces it.
    void mark(const QString& note);
    void lift();
    bool marked() const { return !note_.isEmpty(); }

  private:
    struct Saved
    {
        QPointer<QWidget> widget;
        QPalette palette;
        QString toolTip, description; // before the mark
        QString markedToolTip, markedDescription;
    };

    std::vector<QPointer<QWidget>> widgets_;
    std::vector<Saved> saved_;
    QString note_;
};

// Text dimmed from `text` towards `background` as far as it stays readable on
// it, drawn strokes included (a contrast of at least 4.5:1); `text` itself
// where no dimming does.
QColor DimmedOn(const QColor& text, const QColor& background);
