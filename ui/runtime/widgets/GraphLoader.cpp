#include "GraphLoader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "ModuleBuildIdentity.h"
#include "ModuleFileCheck.h"
#include "ModuleIdentityNote.h"
#include "QuotedName.h"

namespace {

// Where the chart module lies relative to the program's folder, in the build
// tree as in an installed one; the build computes it from the install directories.
const QString kModuleFromProgram = QStringLiteral(ONDEL_MODULE_FROM_PROGRAM);

struct MakerState
{
    GraphMaker maker = nullptr;
    bool tried = false;
    QString failure; // why a load ahead of the first graph failed, not said yet
};

MakerState& Maker()
{
    static MakerState state;
    return state;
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
    // For the loaded module, whose name in the dynamic loader's list stays the
    // descriptor's for the life of the process.
    void keep() { fd_ = -1; }

  private:
    int fd_;
};

// The module's bytes read through the descriptor the module is then loaded
// from, so the file checked is the file mapped even if its path is replaced.
class DescriptorBytes final : public ModuleBytes
{
  public:
    DescriptorBytes(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, std::span<std::byte> out) const override
    {
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t got = ::pread(fd_, out.data() + done, out.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                error_ = got < 0 ? errno : 0;
                return false;
            }
            done += static_cast<std::size_t>(got);
        }
        return true;
    }
    // The error of the read that failed, 0 where the file ended before its size.
    int error() const { return error_; }

  private:
    int fd_;
    std::uint64_t size_;
    mutable int error_ = 0;
};

std::string Reason(int error)
{
    return std::strerror(error);
}

std::string Unreadable(const DescriptorBytes& bytes)
{
    return "cannot be read: " + (bytes.error() != 0 ? Reason(bytes.error())
                                                    : std::string("it shrank while it was read"));
}

// What a message says for the dynamic loader's own, which names the module by
// the descriptor it was loaded through.
std::string LoaderError(const std::string& loadedAs, const std::string& path)
{
    const char* said = ::dlerror();
    std::string error = said != nullptr ? said : "unknown error";
    for (std::size_t at = error.find(loadedAs); at != std::string::npos;
         at = error.find(loadedAs, at + path.size())) {
        error.replace(at, loadedAs.size(), path);
    }
    return error;
}

// The address of the module's own definition of name, never one of a library it
// loaded, with its symbol's entry; nullptr where it has none. The dynamic loader
// names the module by the descriptor it was loaded through, loadedAs.
void* OwnSymbol(void* module, const char* name, const std::string& loadedAs,
                const ElfW(Sym) * &entry)
{
    void* symbol = ::dlsym(module, name);
    void* owner = nullptr;
    void* found = nullptr;
    Dl_info info;
    if (symbol == nullptr || ::dladdr1(symbol, &info, &owner, RTLD_DL_LINKMAP) == 0 ||
        owner == nullptr || static_cast<const link_map*>(owner)->l_name != loadedAs ||
        ::dladdr1(symbol, &info, &found, RTLD_DL_SYMENT) == 0 || found == nullptr) {
        return nullptr;
    }
    entry = static_cast<const ElfW(Sym)*>(found);
    return symbol;
}

// The identity the loaded module exports, compared with this program's; its
// symbol must be an object of the note's size, so no byte past it is read.
bool SameLoadedIdentity(void* module, const std::string& loadedAs)
{
    const ElfW(Sym)* entry = nullptr;
    const void* symbol = OwnSymbol(module, kModuleIdentitySymbol, loadedAs, entry);
    if (symbol == nullptr || entry->st_size != sizeof(ModuleIdentityNote)) {
        return false;
    }
    const auto* note = static_cast<const ModuleIdentityNote*>(symbol);
    return note->identity == kModuleBuildIdentity &&
           std::memcmp(note->name.data(), kModuleNoteOwner, sizeof kModuleNoteOwner) == 0;
}

// Loads the module at path and returns its maker, or nullptr with why not in cause.
// Nothing of the module runs before its file is checked: the dynamic loader maps
// the very file read, through its descriptor, and never searches for another.
GraphMaker LoadModule(const std::string& path, std::string& cause)
{
    // Without O_NONBLOCK, a FIFO in the module's place would block the open.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        cause = errno == ENOENT || errno == ENOTDIR ? "not found"
                                                    : "cannot be opened: " + Reason(errno);
        return nullptr;
    }
    struct stat info;
    if (::fstat(fd.get(), &info) != 0) {
        cause = "cannot be read: " + Reason(errno);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        cause = "not a regular file";
        return nullptr;
    }
    const DescriptorBytes bytes(fd.get(), static_cast<std::uint64_t>(info.st_size));
    const ElfTarget target = ThisProgramsTarget();
    const ModuleFileCheck check = CheckModuleFile(bytes, target, kModuleBuildIdentity);
    if (check.fault == ModuleFault::Unreadable) {
        cause = Unreadable(bytes);
        return nullptr;
    }
    if (!check.ok()) {
        cause = ModuleFaultText(check, target);
        return nullptr;
    }
    // A file written while it was checked is refused rather than mapped as it now is.
    struct stat after;
    if (::fstat(fd.get(), &after) != 0 || after.st_size != info.st_size ||
        after.st_mtim.tv_sec != info.st_mtim.tv_sec ||
        after.st_mtim.tv_nsec != info.st_mtim.tv_nsec) {
        cause = "changed while it was checked";
        return nullptr;
    }

    const std::string loadedAs = "/proc/self/fd/" + std::to_string(fd.get());
    // Every symbol is bound now, so a library it lacks is said here, not met later.
    // Never unloaded: the graphs it makes live as long as their panels, and a
    // module refused below has run its initialisers already.
    void* module = ::dlopen(loadedAs.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        cause = "cannot be loaded: " + LoaderError(loadedAs, path);
        return nullptr;
    }
    fd.keep();
    if (!SameLoadedIdentity(module, loadedAs)) {
        cause = "from another build: its loaded build identity is not this program's";
        return nullptr;
    }
    const ElfW(Sym)* entry = nullptr;
    auto maker =
        reinterpret_cast<GraphMaker>(OwnSymbol(module, kModuleMakerSymbol, loadedAs, entry));
    // st_info holds its type alike in both ELF classes.
    if (maker == nullptr || ELF32_ST_TYPE(entry->st_info) != STT_FUNC) {
        maker = nullptr;
        cause = std::string("no entry point ") + kModuleMakerSymbol;
    }
    return maker;
}

// The maker, or nullptr with why not in failure.
GraphMaker LoadModule(QString& failure)
{
    const QString path =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(kModuleFromProgram));
    std::string cause;
    const GraphMaker maker = LoadModule(QFile::encodeName(path).toStdString(), cause);
    if (maker == nullptr) {
        failure = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(cause));
    }
    return maker;
}

} // namespace

GraphMaker FindGraphMaker()
{
    MakerState& state = Maker();
    PreloadGraphMaker();
    if (!state.failure.isEmpty()) {
        std::fprintf(stderr, "ondel: cannot show the chart: %s\n",
                     qUtf8Printable(EscapedControls(state.failure)));
        state.failure.clear();
    }
    return state.maker;
}

void PreloadGraphMaker()
{
    MakerState& state = Maker();
    if (!state.maker && !state.tried) {
        state.tried = true;
        state.maker = LoadModule(state.failure);
    }
}

void LinkGraphMaker(GraphMaker maker)
{
    Maker().maker = maker;
}
