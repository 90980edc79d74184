#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QLocale>
#include <QSize>
#include <QString>

class Control;
class QWidget;

// Seams for tests of the program's panels: reach a panel's window and controls,
// and see the message popups the program opens.

QWidget* PanelWindow(int panel);
// The control; for a graph, the graph in its place, made if it was not yet.
Control* PanelControl(int panel, int control);
// Whether the graph control has been made in its place.
bool GraphMade(int panel, int control);

// A window's sizes inside its frame as it is placed: the size it opens at, and
// the least it may be made (PlacingSizes).
using FirstSizePair = std::pair<QSize, QSize>;
// Those of the windows the user may open after `panel`, as its first place
// counts on them, measured before they are opened.
std::vector<FirstSizePair> SizesToComeAfter(int panel);
// Those of a panel's own window, built, measured the same way.
FirstSizePair FirstSizesOf(int panel);

using PopupObserver = std::function<void(const QString& title, const QString& message)>;

// While set, each message box is handed to the observer, its title and text, as
// it is shown, and closed as soon as its own event loop runs, as if its OK were
// pressed at once. An empty observer leaves the boxes open for the user.
void SetPopupObserver(PopupObserver observer);

// Makes the locale the default and installs the translations for its languages,
// as start-up does for the user's; panels loaded after it show them.
void UseLanguage(const QLocale& locale);
