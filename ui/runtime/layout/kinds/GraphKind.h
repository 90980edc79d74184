#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "PanelNeeds.h"
#include "TabGroup.h"

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// Traces on logarithmic axes with a cursor.
struct GraphKind
{
    static constexpr const char* name = "graph";
    static constexpr unsigned bit = kKindGraph;
    static constexpr TabGroup tabGroup = TabGroup::Entries;
    static constexpr std::array keys{"xTitle", "yTitle", "xUnit", "yUnit", "columns"};

    QString xTitle, yTitle;
    QString xUnit, yUnit; // written after each label's prefix
    QStringList columns;  // headings of the copied table: x, then each trace in plot order

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
