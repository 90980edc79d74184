#include "GraphLoader.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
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
};

MakerState& Maker()
{
    static MakerState state;
    return state;
}

GraphMaker LoadModule()
{
    const QString path =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(kModuleFromProgram));
    // Never unloaded: the graphs it makes live as long as their panels.
    QLibrary module(path);
    auto maker = reinterpret_cast<GraphMaker>(module.resolve("OndelMakeGraph"));
    if (!maker) {
        std::fprintf(stderr, "ondel: cannot show the chart: %s\n",
                     qUtf8Printable(EscapedControls(module.errorString())));
    }
    return maker;
}

} // namespace

GraphMaker FindGraphMaker()
{
    MakerState& state = Maker();
    if (!state.maker && !state.tried) {
        state.tried = true;
        state.maker = LoadModule();
    }
    return state.maker;
}

void LinkGraphMaker(GraphMaker maker)
{
    Maker().maker = maker;
}
