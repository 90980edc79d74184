#pragma once

#include <memory>

#include <QMessageBox>

// A message with one acknowledgement, at least as wide as its title needs, so
// that the window manager does not shorten the title.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& title, const QString& message,
                                            QWidget* parent);
