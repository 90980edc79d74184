#include "Caption.h"

Caption::Caption(const ControlDesc& desc, QWidget* parent) : QLabel(desc.label, parent) {}
