#pragma once

#include <optional>

#include <QString>

// A mebibyte is a hundred times the largest style sheet a theme ships, while
// keeping a wrong file (a disk image, /dev/zero) from being read at all.
inline constexpr qint64 kStyleSheetLimit = 1024 * 1024;

// The text of -stylesheet's file, or the one line that says why it cannot be
// used. The program reads the file itself, once, and hands Qt the text: Qt's
// own reading takes whatever the path names whole, so that /dev/zero fills the
// memory and a FIFO waits for a writer for ever.
struct StyleSheet
{
    std::optional<QString> text;
    QString error;
};

// `option` is the option as typed (-stylesheet or --stylesheet), for the error.
StyleSheet ReadStyleSheet(const QString& option, const QString& path);
