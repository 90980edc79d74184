#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// A mebibyte leaves room for any layout written by hand, over a hundred times
// the program's own, while keeping a wrong file (a disk image, /dev/zero) from
// being read into memory at all.
inline constexpr qint64 kLayoutFileLimit = 1024 * 1024;

// The bytes of a file, or the one-line error "<path>: <what>" saying why they
// were not read.
struct FileBytes
{
    std::optional<QByteArray> bytes;
    QString error;
};

// Reads a regular file of at most limit bytes in one pass. Anything else (a FIFO,
// a device, a socket, a directory) is refused without waiting on it, and a file
// that grows past the limit while it is read is refused as well.
FileBytes ReadLayoutFileBytes(const QString& path, qint64 limit = kLayoutFileLimit);

// The same for a file of another kind, which `kind` names where a file that is
// not a regular one is refused ("is a FIFO, not a style sheet"); the error
// starts with `shown` in place of the path.
FileBytes ReadRegularFileBytes(const QString& path, qint64 limit, const QString& kind,
                               const QString& shown);
