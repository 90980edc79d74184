#include "LayoutFileBytes.h"

#include <algorithm>

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

QString Failure(const QString& shown, const QString& what)
{
    return QStringLiteral("%1: %2").arg(shown, what);
}

QString TooLarge(const QString& path, qint64 size, qint64 limit)
{
    return Failure(
        path, QStringLiteral("is %1 bytes, more than the limit of %2 bytes").arg(size).arg(limit));
}

QString GrewTooLarge(const QString& path, qint64 limit)
{
    return Failure(path, QStringLiteral("holds more than the limit of %1 bytes").arg(limit));
}

#ifdef Q_OS_UNIX

QString CannotRead(const QString& path, int error)
{
    return Failure(
        path, QStringLiteral("cannot read: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
}

// What a file that is not a regular one is, for the message that refuses it.
QString NotRegular(mode_t mode, const QString& kind)
{
    const auto isA = [&kind](const char* what) {
        return QStringLiteral("is a %1, not a %2").arg(QLatin1StringView(what), kind);
    };
    if (S_ISDIR(mode)) {
        return isA("directory");
    }
    if (S_ISFIFO(mode)) {
        return isA("FIFO");
    }
    if (S_ISCHR(mode)) {
        return isA("character device");
    }
    if (S_ISBLK(mode)) {
        return isA("block device");
    }
    if (S_ISSOCK(mode)) {
        return isA("socket");
    }
    return QStringLiteral("is not a regular file");
}

class Descriptor
{
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// The checks on the opened descriptor repeat those on the path, because the path
// may name another file by the time it is opened.
std::optional<QString> Refusal(const QString& shown, const QString& kind, const struct stat& info,
                               qint64 limit)
{
    if (!S_ISREG(info.st_mode)) {
        return Failure(shown, NotRegular(info.st_mode, kind));
    }
    if (info.st_size > limit) {
        return TooLarge(shown, info.st_size, limit);
    }
    return std::nullopt;
}

#endif

} // namespace

FileBytes ReadLayoutFileBytes(const QString& path, qint64 limit)
{
    return ReadRegularFileBytes(path, limit, QStringLiteral("layout file"), path);
}

FileBytes ReadRegularFileBytes(const QString& path, qint64 limit, const QString& kind,
                               const QString& shown)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        return {std::nullopt, CannotRead(shown, errno)};
    }
    if (auto refused = Refusal(shown, kind, info, limit)) {
        return {std::nullopt, *refused};
    }
    // Without O_NONBLOCK, a FIFO put in the file's place after the check would
    // block the open until some other program writes to it.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        return {std::nullopt, CannotRead(shown, errno)};
    }
    if (::fstat(fd.get(), &info) != 0) {
        return {std::nullopt, CannotRead(shown, errno)};
    }
    if (auto refused = Refusal(shown, kind, info, limit)) {
        return {std::nullopt, *refused};
    }
    // Files under /proc report a size of 0, and a file may grow while it is read,
    // so the reading itself stops one byte past the limit.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(info.st_size, limit)) + 1);
    qsizetype filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > limit) {
                return {std::nullopt, GrewTooLarge(shown, limit)};
            }
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(2 * filled, limit + 1)));
        }
        const ssize_t got =
            ::read(fd.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {std::nullopt, CannotRead(shown, errno)};
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    bytes.resize(filled);
    return {std::move(bytes), {}};
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return {std::nullopt,
                Failure(shown, QStringLiteral("cannot read: No such file or directory"))};
    }
    if (info.isDir()) {
        return {std::nullopt, Failure(shown, QStringLiteral("is a directory, not a %1").arg(kind))};
    }
    if (!info.isFile()) {
        return {std::nullopt, Failure(shown, QStringLiteral("is not a regular file"))};
    }
    if (info.size() > limit) {
        return {std::nullopt, TooLarge(shown, info.size(), limit)};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt,
                Failure(shown, QStringLiteral("cannot read: %1").arg(file.errorString()))};
    }
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        return {std::nullopt, GrewTooLarge(shown, limit)};
    }
    return {std::move(bytes), {}};
#endif
}
