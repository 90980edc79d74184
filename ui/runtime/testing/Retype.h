#pragma once

#include <QString>

class QWidget;

// Replaces an input's text as a user would: focus it, select all, type.
void Retype(QWidget* input, const QString& text);
