#pragma once

#include <functional>
#include <span>

#include <QJsonDocument>
#include <QString>

#include "LayoutDescription.h"

// What a layout file holds once it is valid JSON: panels of controls, each of
// a kind the program knows, whose cross-references hold. Faults are thrown as
// Fault (ObjectReader.h).

using CallbackKnown = std::function<bool(const QString& name)>;

LayoutDesc ReadLayoutDocument(const QJsonDocument& doc, const CallbackKnown& callbackKnown);

// The keys of the top level, of a panel and of every control, whatever its kind.
std::span<const char* const> LayoutKeys();
