#pragma once

#include <vector>

#include <QString>

class GraphControl;

// What tests and benchmarks read of a graph beyond what the program can ask of
// it: its traces as given, the cursor and what is drawn of it, and the note.
class GraphInspector
{
  public:
    explicit GraphInspector(const GraphControl* graph) : graph_(*graph) {}

    int traceCount() const;
    QString traceLabel(int handle) const;
    std::vector<double> traceY(int handle) const; // empty when there is no such trace
    // The point the cursor is at, or -1 before anything was plotted.
    int cursorPosition() const;
    bool cursorLineShown() const;
    int cursorMarkersShown() const;
    // The note shown instead of lines, empty when there is none.
    QString note() const;

  private:
    const GraphControl& graph_;
};
