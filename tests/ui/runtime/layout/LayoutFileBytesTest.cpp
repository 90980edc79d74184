#include <cstring>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LayoutFileBytes.h"

namespace {

class LayoutFileBytes : public testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    QString write(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A file of the given size that takes no disk space.
    QString sparse(const char* name, qint64 size) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    }

  private:
    QTemporaryDir dir_;
};

std::string Error(const FileBytes& read)
{
    EXPECT_FALSE(read.bytes) << "read " << read.bytes->size() << " bytes";
    return read.error.toStdString();
}

TEST_F(LayoutFileBytes, OrdinaryFileIsReadWhole)
{
    const QByteArray content = "{\"panels\": []}\n";
    const FileBytes read = ReadLayoutFileBytes(write("Ondel.uir", content));
    ASSERT_TRUE(read.bytes) << read.error.toStdString();
    EXPECT_EQ(*read.bytes, content);
    EXPECT_TRUE(read.error.isEmpty());
}

TEST_F(LayoutFileBytes, FilesThatAreNotRegularAreRefusedByKindWithoutBlocking)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(path("")).mkdir(QStringLiteral("directory")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero")));

    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(path("socket"));
    ASSERT_LT(socketPath.size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case
    {
        const char* name;
        const char* what;
    };
    const Case cases[] = {
        {"fifo", "is a FIFO, not a layout file"},
        {"directory", "is a directory, not a layout file"},
        {"zero", "is a character device, not a layout file"},
        {"socket", "is a socket, not a layout file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Error(ReadLayoutFileBytes(path(c.name))),
                  (path(c.name) + QStringLiteral(": ") + QString::fromUtf8(c.what)).toStdString());
    }
    ::close(sock);
}

TEST_F(LayoutFileBytes, SizeLimitIsInclusive)
{
    const FileBytes atLimit = ReadLayoutFileBytes(sparse("at-limit", kLayoutFileLimit));
    ASSERT_TRUE(atLimit.bytes) << atLimit.error.toStdString();
    EXPECT_EQ(atLimit.bytes->size(), kLayoutFileLimit);

    struct Case
    {
        const char* name;
        qint64 size;
        const char* what;
    };
    const Case cases[] = {
        {"one-over", kLayoutFileLimit + 1,
         ": is 1048577 bytes, more than the limit of 1048576 bytes"},
        {"100-GB", 100LL << 30, ": is 107374182400 bytes, more than the limit of 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = sparse(c.name, c.size);
        EXPECT_EQ(Error(ReadLayoutFileBytes(file)),
                  (file + QString::fromUtf8(c.what)).toStdString());
    }
}

TEST_F(LayoutFileBytes, ReadingStopsAtTheLimitWhateverTheReportedSize)
{
    // Files under /proc report a size of 0 yet hold text.
    const QString status = QStringLiteral("/proc/self/status");
    if (!QFile::exists(status)) {
        GTEST_SKIP() << "no /proc";
    }
    EXPECT_EQ(Error(ReadLayoutFileBytes(status, 16)),
              "/proc/self/status: holds more than the limit of 16 bytes");
    const FileBytes whole = ReadLayoutFileBytes(status);
    ASSERT_TRUE(whole.bytes) << whole.error.toStdString();
    EXPECT_TRUE(whole.bytes->startsWith("Name:"));
}

TEST_F(LayoutFileBytes, MissingAndUnreadableFilesSayWhy)
{
    EXPECT_EQ(Error(ReadLayoutFileBytes(path("missing.uir"))),
              (path("missing.uir") + QStringLiteral(": cannot read: No such file or directory"))
                  .toStdString());
    const QString locked = write("locked.uir", "{}");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const std::string expected =
        (locked + QStringLiteral(": cannot read: Permission denied")).toStdString();
    if (::geteuid() != 0) {
        EXPECT_EQ(Error(ReadLayoutFileBytes(locked)), expected);
        return;
    }
    // Root reads every file, so the read runs in a child that has given root up;
    // the directory is opened to all so that only the file itself is locked.
    ASSERT_TRUE(QFile::setPermissions(path(""), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeOther));
    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        const FileBytes read = ReadLayoutFileBytes(locked);
        ::_exit(!read.bytes && read.error.toStdString() == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong refusal, 2: could not give root up";
}

} // namespace
