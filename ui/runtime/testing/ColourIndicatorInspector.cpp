#include "ColourIndicatorInspector.h"

#include <QLabel>

#include "ColourIndicator.h"

QString ColourIndicatorInspector::statusText() const
{
    return lamp_.text_->text();
}
