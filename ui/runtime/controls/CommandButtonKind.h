#pragma once

class Control;
class ObjectReader;
class QWidget;
struct ControlDesc;

// A button that reports commit when pressed.
struct CommandButtonKind
{
    static constexpr const char* name = "command";
    // The keys this kind reads beyond those of every control.
    static constexpr const char* keys[] = {"default"};

    bool isDefault = false; // the command that Enter presses

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
};
