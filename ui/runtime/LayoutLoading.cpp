#include <QDir>
#include <QFileInfo>

#include "LayoutFile.h"
#include "LayoutFileBytes.h"
#include "RunTime.h"
#include "RunTimeState.h"

namespace {

// Where an installed tree keeps the layout, relative to the program's folder;
// the build computes it from the install directories it was configured with.
const QString kDataFromProgram = QStringLiteral(ONDEL_DATA_FROM_PROGRAM);

// The bare layout name is looked up beside the program, then in the data
// directory of an installed tree; a path is taken as it is.
QString LocateLayout(const QString& name)
{
    // Whatever the platform's separators, a name that is not a bare file name is a path.
    if (QFileInfo(name).fileName() != name) {
        return name;
    }
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {appDir.filePath(name),
                                  appDir.filePath(kDataFromProgram + u'/' + name)};
    for (const QString& c : candidates) {
        if (QFileInfo::exists(c)) {
            return QDir::cleanPath(c);
        }
    }
    return QString();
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
    const QString name = QString::fromUtf8(fileName);
    const QString path = LocateLayout(name);
    if (path.isEmpty()) {
        const QDir appDir(QCoreApplication::applicationDirPath());
        ReportError(QStringLiteral("%1: not found beside the program (%2) nor in %3")
                        .arg(name, appDir.absolutePath(),
                             QDir::cleanPath(appDir.filePath(kDataFromProgram))));
        return kFailure;
    }
    // Both panels come from one reading, so an edit between the two loads cannot
    // mix two versions of the file, and a file that can be read only once still works.
    if (!state.lastLayout || state.lastLayout->path != path) {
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
        state.lastLayout = RunTimeState::CachedLayout{path, std::move(*result.layout)};
    }
    const PanelDesc* desc = state.lastLayout->layout.panel(resource);
    if (!desc) {
        ReportError(QStringLiteral("%1: has no panel %2").arg(path).arg(resource));
        return kFailure;
    }
    const int handle = state.nextPanel++;
    state.panels[handle] = std::make_unique<Panel>(
        *desc, handle, [&state](const QString& callback) { return state.callbacks.at(callback); });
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
