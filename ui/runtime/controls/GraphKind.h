#pragma once

#include <QString>

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// Traces on logarithmic axes with a cursor.
struct GraphKind
{
    static constexpr const char* name = "graph";
    // The keys this kind reads beyond those of every control.
    static constexpr const char* keys[] = {"xTitle", "yTitle"};

    QString xTitle, yTitle;

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
