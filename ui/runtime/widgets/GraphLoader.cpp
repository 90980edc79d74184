#include "GraphLoader.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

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

void Report(const QString& cause)
{
    std::fprintf(stderr, "ondel: cannot show the chart: %s\n",
                 qUtf8Printable(EscapedControls(cause)));
}

// The maker, or null with why in failure.
GraphMaker LoadModule(QString& failure)
{
    const QString path =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(kModuleFromProgram));
    if (!QFileInfo::exists(path)) {
        failure = QStringLiteral("%1: not found").arg(path);
        return nullptr;
    }
    // Never unloaded: the graphs it makes live as long as their panels.
    QLibrary module(path);
    auto maker = reinterpret_cast<GraphMaker>(module.resolve("OndelMakeGraph"));
    if (!maker) {
        failure = module.errorString(); // names the module and, from the loader, the cause
    }
    return maker;
}

} // namespace

GraphMaker FindGraphMaker()
{
    MakerState& state = Maker();
    if (!state.maker && !state.tried) {
        PreloadGraphMaker();
    }
    if (!state.failure.isEmpty()) {
        Report(state.failure);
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
