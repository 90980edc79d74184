#pragma once

#include <QAccessibleEvent>
#include <QString>

class QWidget;

// Words for a screen reader to say of what just happened in a window, in the
// user's language, wherever in that window the focus is: a result after a
// calculation, the unit a list now holds, where the chart's cursor went. The
// words of one pass of the event loop are said together, once, as one
// utterance, so that none cuts another short.
class SpokenEvent : public QAccessibleEvent
{
  public:
    SpokenEvent(QWidget* from, QString words);

    const QString& words() const { return words_; }

  private:
    QString words_;
};

// Says the words of `from`'s window while a screen reader listens; does nothing
// otherwise.
void Speak(QWidget* from, const QString& words);
