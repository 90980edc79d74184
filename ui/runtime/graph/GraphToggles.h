#pragma once

#include <map>

class TraceStore;

// What the user shows and hides on the graph: each trace the program gave a
// key, by that key or a click on its legend entry, and the bands by the bands'
// key. The choice is the key's and holds as long as the graph lives, so a
// trace plotted again under the same key is shown or hidden as the one before;
// traces under different keys are shown and hidden each on its own.
class GraphToggles
{
  public:
    // Keys are Qt::Key values, 0 for none. The snap key moves the cursor and
    // the frame key the view, so no trace may take them, nor the bands' key.
    GraphToggles(int bandsKey, int snapKey, int frameKey);

    // Makes the trace one shown on request, under key; false for no key or
    // one the graph has for something else.
    bool setTraceKey(int handle, int key);
    // The trace is gone; its key keeps its choice for the next trace under it.
    void forget(int handle);

    enum class Target { Nothing, Traces, Bands };
    // What the key shows and hides.
    Target target(int key) const;
    // Shows or hides what the key stands for, and says what that was.
    Target press(int key);
    // A click on a trace's legend entry shows or hides it with the others under
    // its key; Nothing for a trace always shown.
    Target click(int handle);

    // Each trace's shown flag: a trace without a key is always shown.
    bool traceShown(int handle) const;
    // Whether the traces under the key are shown; false for a key no trace has had.
    bool keyShown(int key) const;
    void applyTo(TraceStore& traces) const;

  private:
    std::map<int, int> keyOf_;  // trace handle → its key
    std::map<int, bool> shown_; // key → whether its traces are shown
    int bandsKey_;
    int snapKey_;
    int frameKey_;
};
