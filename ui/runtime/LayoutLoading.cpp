#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "GraphKind.h"
#include "LayoutFile.h"
#include "LayoutFileBytes.h"
#include "LayoutTexts.h"
#include "PanelsToCome.h"
#include "RunTime.h"
#include "RunTimeState.h"

namespace {

// Where an installed tree keeps the layout, relative to the program's folder;
// the build computes it from the install directories it was configured with.
const QString kDataFromProgram = QStringLiteral(ONDEL_DATA_FROM_PROGRAM);

struct Located
{
    QString path;  // set when the layout was found
    QString error; // set when the search ended in a fault
};

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder of the running program, from the kernel's own link to it. argv[0] is
// whatever the caller chose and the current directory is wherever the user stands,
// so neither says where the program's files lie and neither is asked.
std::optional<QString> ProgramFolder(QString& error)
{
    std::array<char, 4097> target{};
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
        const int cause = length < 0 ? errno : ENAMETOOLONG;
        error = QStringLiteral("cannot tell where the program lies, which is where its layout "
                               "file is looked for (/proc/self/exe: %1)")
                    .arg(SystemError(cause));
        return std::nullopt;
    }
    const QString program = QFile::decodeName(QByteArray(target.data(), length));
    return QFileInfo(program).absolutePath();
}

// The bare layout name is looked up beside the program, then in the data directory
// of an installed tree; a path is taken as it is. A place that exists is taken even
// if it is not a file, so that the reader says what it is; a place that cannot be
// looked at ends the search, rather than passing silently to the next one.
Located LocateLayout(const QString& name)
{
    // Whatever the platform's separators, a name that is not a bare file name is a path.
    if (QFileInfo(name).fileName() != name) {
        return {name, {}};
    }
    QString error;
    const std::optional<QString> folder = ProgramFolder(error);
    if (!folder) {
        return {{}, error};
    }
    const QDir programDir(*folder);
    const QString beside = programDir.filePath(name);
    const QString dataDir = QDir::cleanPath(programDir.filePath(kDataFromProgram));
    for (const QString& candidate : {beside, QDir(dataDir).filePath(name)}) {
        struct stat info;
        if (::stat(QFile::encodeName(candidate).constData(), &info) == 0) {
            return {candidate, {}};
        }
        const int cause = errno;
        if (cause == ENOENT || cause == ENOTDIR) {
            continue;
        }
        if (cause == ELOOP) {
            return {{},
                    QStringLiteral("%1: cannot be opened: its symbolic links form a loop")
                        .arg(candidate)};
        }
        if (cause == EACCES) {
            return {{},
                    QStringLiteral("%1: cannot be reached: a folder on its path may not be "
                                   "searched (permission denied)")
                        .arg(candidate)};
        }
        return {{},
                QStringLiteral("%1: cannot be looked up: %2").arg(candidate, SystemError(cause))};
    }
    return {{},
            QStringLiteral("%1: not found beside the program, nor in its data folder %2")
                .arg(beside, dataDir)};
}

} // namespace

void RegisterCallbacks(std::span<const CallbackEntry> table)
{
    for (const auto& entry : table) {
        State().callbacks[QString::fromUtf8(entry.name)] = entry.function;
    }
    // A layout checked against the old table may name callbacks no longer known.
    State().lastLayout.reset();
}

void RegisterPanelNeeds(const PanelNeeds& needs)
{
    State().needs = LayoutNeeds::From(needs);
    // A layout read before may lack what is now needed.
    State().lastLayout.reset();
}

int LoadPanel(int parent, const char* fileName, int resource)
{
    RunTimeState& state = State();
    if (!state.app || parent != 0 || !fileName) {
        return kFailure;
    }
    const QString requested = QString::fromUtf8(fileName);
    // Every panel comes from one reading, so an edit between two loads cannot mix two
    // versions of the file, a file that can be read only once still works, and a panel
    // loaded at its first request comes from the file as it was at start-up, even if
    // that file has gone since.
    if (!state.lastLayout || state.lastLayout->requested != requested) {
        const Located located = LocateLayout(requested);
        if (located.path.isEmpty()) {
            ReportError(located.error);
            return kFailure;
        }
        const QString& path = located.path;
        FileBytes read = ReadLayoutFileBytes(path);
        if (!read.bytes) {
            ReportError(read.error);
            return kFailure;
        }
        LayoutResult result = ParseLayout(
            *read.bytes, path,
            [&state](const QString& callback) { return state.callbacks.contains(callback); },
            state.needs ? &*state.needs : nullptr);
        if (!result.layout) {
            ReportError(result.error);
            return kFailure;
        }
        state.lastLayout = RunTimeState::CachedLayout{requested, path, std::move(*result.layout)};
    }
    const QString& path = state.lastLayout->path;
    const PanelDesc* desc = state.lastLayout->layout.panel(resource);
    if (!desc) {
        ReportError(QStringLiteral("%1: has no panel %2").arg(path).arg(resource));
        return kFailure;
    }
    state.graphAwaited =
        state.graphAwaited || std::any_of(desc->controls.begin(), desc->controls.end(),
                                          [](const ControlDesc& c) { return c.as<GraphKind>(); });
    const int handle = state.nextPanel++;
    // Translated as each panel is built, in the languages of the translations installed now.
    state.panels[handle] =
        std::make_unique<Panel>(Translated(*desc), handle, [&state](const QString& callback) {
            return state.callbacks.at(callback);
        });
    state.panels[handle]->setSizesToCome(SizesOfPanelsToCome);
    if (desc->copyFirst) {
        // Looked up at each copy: the other panel may be loaded after this one.
        state.panels[handle]->setCopyFirst([resource = *desc->copyFirst] {
            for (const auto& [h, panel] : State().panels) {
                if (panel->resource() == resource) {
                    return panel->copyTable();
                }
            }
            return QString();
        });
    }
    return handle;
}
