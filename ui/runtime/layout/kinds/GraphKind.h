#pragma once

#include <QString>
#include <QStringList>

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// Traces on logarithmic axes with a cursor.
struct GraphKind
{
    static constexpr const char* name = "graph";
    // The keys this kind reads, beyond those of every control.
    static constexpr const char* keys[] = {"xTitle", "yTitle", "xUnit", "yUnit", "columns"};

    QString xTitle, yTitle;
    QString xUnit, yUnit; // written after each label's prefix
    QStringList columns;  // headings of the copied table: x, then each trace in plot order

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
