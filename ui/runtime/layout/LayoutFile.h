#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "LayoutDescription.h"
#include "LayoutNeeds.h"
#include "LayoutSchema.h"

// Reads a layout file into a validated description, without creating any widget.
// Errors are one line naming the file, the place and the fault.

struct LayoutResult
{
    std::optional<LayoutDesc> layout;
    QString error;
};

// With needs, the layout must also hold what the program declared it needs.
LayoutResult ParseLayout(const QByteArray& bytes, const QString& fileName,
                         const CallbackKnown& callbackKnown, const LayoutNeeds* needs = nullptr);
