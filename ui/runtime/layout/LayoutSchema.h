#pragma once

#include <functional>
#include <span>

#include <QJsonDocument>
#include <QString>

#include "LayoutDescription.h"

// What a layout file holds once it is valid JSON: panels of controls, each of
// a kind the program knows, whose cross-references hold. Faults are thrown as
// Fault (ObjectReader.h).
//
// A panel and a control may carry a "name": a capital letter followed by
// letters and digits, unique among the panels or among the controls of its
// panel. The build makes the program's constants of them (panel "Calc" gives
// kCalcPanelResource, its control "Status" kCalcStatus); the run-time reads
// them only to refuse a bad one.

using CallbackKnown = std::function<bool(const QString& name)>;

LayoutDesc ReadLayoutDocument(const QJsonDocument& doc, const CallbackKnown& callbackKnown);

// The keys of the top level, of a panel and of every control, whatever its kind.
std::span<const char* const> LayoutKeys();
