#include "RunTime.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include "Control.h"
#include "GraphControl.h"
#include "LayoutFile.h"
#include "Panel.h"
#include "RunTimeTesting.h"

namespace {

constexpr int kFailure = -1;

// The handle tables: the application, the registered callbacks and the loaded panels.
struct RunTimeState
{
    int argc = 0;
    std::unique_ptr<QApplication> app;
    std::map<QString, CtrlCallback> callbacks;
    std::map<int, std::unique_ptr<Panel>> panels;
    int nextPanel = 1;
    PopupObserver popupObserver;
    QString heldStartupMessage;
    // The last layout read: both panels come from one file, which is parsed once.
    struct CachedLayout
    {
        QString path;
        QByteArray bytes;
        LayoutDesc layout;
    };
    std::optional<CachedLayout> lastLayout;
};

// Never destroyed: once main has returned, Qt's own globals are already being
// torn down and destroying the application then would crash, so the process
// ends with the run-time still open and the system reclaims it.
RunTimeState& State()
{
    static RunTimeState* const state = new RunTimeState;
    return *state;
}

void ReportError(const QString& message)
{
    const QString program =
        State().app ? QCoreApplication::applicationName() : QStringLiteral("ondel");
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program), qUtf8Printable(message));
}

Panel* FindPanel(int panel)
{
    const auto it = State().panels.find(panel);
    return it == State().panels.end() ? nullptr : it->second.get();
}

Control* FindControl(int panel, int control)
{
    Panel* p = FindPanel(panel);
    return p ? p->control(control) : nullptr;
}

GraphControl* FindGraph(int panel, int control)
{
    return dynamic_cast<GraphControl*>(FindControl(panel, control));
}

bool NamesPlatform(char** argv)
{
    for (char** a = argv + 1; *a; ++a) {
        if (qstrcmp(*a, "-platform") == 0 || qstrcmp(*a, "--platform") == 0) {
            return true;
        }
    }
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// Qt ends the process with abort() when no platform plugin starts, which
// leaves a core and a screenful of advice. While the application is created,
// its messages are held back; a fatal one becomes a single line and the
// process ends with the status a failed start-up has.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QString& held = State().heldStartupMessage;
    if (held.isEmpty()) {
        held = message.section(u'\n', 0, 0);
    }
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "ondel: cannot start the user interface: %s\n", qUtf8Printable(held));
        std::fflush(stderr);
        // 255 is how the exit status -1 of a failed start-up reads.
        std::_Exit(255);
    }
}

// The bare layout name is looked up beside the program, then in the data
// directory of an installed tree; a path is taken as it is.
QString LocateLayout(const QString& name)
{
    if (name.contains(u'/')) {
        return name;
    }
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {appDir.filePath(name),
                                  appDir.filePath(QStringLiteral("../share/ondel/") + name)};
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

int InitRunTime(int, char** argv, int)
{
    RunTimeState& state = State();
    if (state.app) {
        return 1;
    }
    if (!argv || !argv[0]) {
        ReportError(QStringLiteral("cannot start the user interface: no program name"));
        return 0;
    }
    if (!NamesPlatform(argv) && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        ReportError(
            QStringLiteral("cannot start the user interface: no display (DISPLAY is not set)"));
        return 0;
    }
    while (argv[state.argc]) {
        ++state.argc;
    }
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    state.app = std::make_unique<QApplication>(state.argc, argv);
    qInstallMessageHandler(previous);
    state.heldStartupMessage.clear();
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ondel.Ondel"));
    // The built-in icon is decoded only where no icon theme holds the installed one.
    const QString icon = QStringLiteral("org.ondel.Ondel");
    QApplication::setWindowIcon(
        QIcon::hasThemeIcon(icon)
            ? QIcon::fromTheme(icon)
            : QIcon(QPixmap(QStringLiteral(":/icons/org.ondel.Ondel.png"), "PNG")));
    return 1;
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
                             QDir::cleanPath(appDir.filePath(QStringLiteral("../share/ondel")))));
        return kFailure;
    }
    LayoutBytes read = ReadLayoutBytes(path);
    if (!read.bytes) {
        ReportError(read.error);
        return kFailure;
    }
    if (!state.lastLayout || state.lastLayout->path != path ||
        state.lastLayout->bytes != *read.bytes) {
        LayoutResult result = ParseLayout(*read.bytes, path, [&state](const QString& callback) {
            return state.callbacks.contains(callback);
        });
        if (!result.layout) {
            ReportError(result.error);
            return kFailure;
        }
        state.lastLayout =
            RunTimeState::CachedLayout{path, std::move(*read.bytes), std::move(*result.layout)};
    }
    const PanelDesc* desc = state.lastLayout->layout.panel(resource);
    if (!desc) {
        ReportError(QStringLiteral("%1: has no panel %2").arg(path).arg(resource));
        return kFailure;
    }
    const int handle = state.nextPanel++;
    state.panels[handle] = std::make_unique<Panel>(
        *desc, handle, [&state](const QString& callback) { return state.callbacks.at(callback); });
    return handle;
}

int DisplayPanel(int panel)
{
    Panel* p = FindPanel(panel);
    if (!p) {
        return kFailure;
    }
    p->show();
    p->raise();
    p->activateWindow();
    return 0;
}

int RunUserInterface()
{
    if (!State().app) {
        return kFailure;
    }
    return QApplication::exec();
}

int QuitUserInterface(int code)
{
    QCoreApplication::exit(code);
    return 0;
}

int DiscardPanel(int panel)
{
    return State().panels.erase(panel) ? 0 : kFailure;
}

int GetCtrlVal(int panel, int control, double* value)
{
    Control* c = FindControl(panel, control);
    return c && value && c->value(*value) ? 0 : kFailure;
}

int SetCtrlVal(int panel, int control, double value)
{
    Control* c = FindControl(panel, control);
    return c && c->setValue(value) ? 0 : kFailure;
}

int SetCtrlAttribute(int panel, int control, int attribute, int value)
{
    Control* c = FindControl(panel, control);
    if (!c) {
        return kFailure;
    }
    if (attribute == kAttrVisible) {
        c->widget()->setVisible(value != 0);
        return 0;
    }
    return c->setAttribute(attribute, value) ? 0 : kFailure;
}

int MessagePopup(const char* title, const char* message)
{
    const QString t = QString::fromUtf8(title), m = QString::fromUtf8(message);
    if (State().popupObserver) {
        State().popupObserver(t, m);
        return 0;
    }
    if (!State().app) {
        return kFailure;
    }
    QMessageBox box(QMessageBox::Information, t, m, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    return 0;
}

int PlotXY(int panel, int control, const double* x, const double* y, int count, int xType,
           int yType, int, int, int, int, int colour)
{
    GraphControl* g = FindGraph(panel, control);
    if (!g || !x || !y || count < 0 || xType != kDataDouble || yType != kDataDouble) {
        return kFailure;
    }
    return g->plot(x, y, count, colour);
}

int DeleteGraphPlot(int panel, int control, int plot, int)
{
    GraphControl* g = FindGraph(panel, control);
    return g && g->deletePlot(plot) ? 0 : kFailure;
}

int ProcessDrawEvents()
{
    if (!State().app) {
        return kFailure;
    }
    // Only the repaints already asked for, after the layouts they depend on, so
    // no callback runs meanwhile. A full processEvents would also run the
    // graph's deferred update while the chart has deleted its traces and not yet
    // replotted them, and undoing that empty state costs more than the plot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return 0;
}

int SetPlotAttribute(int panel, int control, int plot, int attribute, const char* value)
{
    GraphControl* g = FindGraph(panel, control);
    if (!g || attribute != kAttrTraceLabel || !value) {
        return kFailure;
    }
    return g->setPlotLabel(plot, QString::fromUtf8(value)) ? 0 : kFailure;
}

int GetGraphCursorIndex(int panel, int control, int cursor, int* plot, int* index)
{
    GraphControl* g = FindGraph(panel, control);
    if (!g || !plot || !index) {
        return kFailure;
    }
    return g->cursorIndex(cursor, *plot, *index) ? 0 : kFailure;
}

QWidget* PanelWindow(int panel)
{
    return FindPanel(panel);
}

Control* PanelControl(int panel, int control)
{
    return FindControl(panel, control);
}

void SetPopupObserver(PopupObserver observer)
{
    State().popupObserver = std::move(observer);
}
