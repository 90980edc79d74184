#include <set>
#include <string>

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "Callbacks.h"
#include "ChartTraces.h"
#include "GraphKind.h"
#include "PanelIds.h"
#include "ReadLayoutFile.h"

// The chart's table of traces against the layout's graph and the manual page,
// which name the same keys.

namespace {

bool KnownCallback(const QString& name)
{
    for (const CallbackEntry& entry : ProgramCallbacks()) {
        if (name == QLatin1StringView(entry.name)) {
            return true;
        }
    }
    return false;
}

const GraphKind& ChartGraph()
{
    static const LayoutResult r = ReadLayoutFile(QStringLiteral(ONDEL_LAYOUT_FILE), KnownCallback);
    static const GraphKind* graph = nullptr;
    if (!graph && r.layout) {
        for (const ControlDesc& c : r.layout->panel(kChartPanelResource)->controls) {
            if (c.id == kChartGraph) {
                graph = c.as<GraphKind>();
            }
        }
    }
    EXPECT_TRUE(graph) << r.error.toStdString();
    static const GraphKind none;
    return graph ? *graph : none;
}

// Two traces under one key would be shown and hidden together, and a key the
// graph has for the cursor, the view or the bands would not reach the trace at all.
TEST(ChartTraces, EachTraceShownOnRequestHasAKeyOfItsOwn)
{
    const GraphKind& graph = ChartGraph();
    const QStringList own = graph.ownKeys();
    EXPECT_GE(own.size(), 3) << "the snap, frame and bands keys";
    std::set<QString> taken(own.begin(), own.end());
    int optional = 0;
    for (const ChartTrace& trace : ChartTraces()) {
        if (!trace.key) {
            continue;
        }
        ++optional;
        const QString key = QString::fromUtf8(trace.key);
        EXPECT_TRUE(IsGraphKey(key)) << trace.label << ": " << trace.key;
        EXPECT_TRUE(taken.insert(key.toUpper()).second) << trace.label << ": " << trace.key;
    }
    EXPECT_GE(optional, 1);
}

TEST(ChartTraces, TheManualPageNamesEachTracesKey)
{
    QFile page(QStringLiteral(ONDEL_MANUAL_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    for (const ChartTrace& trace : ChartTraces()) {
        if (trace.key) {
            // A key stands on a line of its own in bold in the list of the chart's keys.
            const QRegularExpression entry(QStringLiteral("^\\.B %1$").arg(trace.key),
                                           QRegularExpression::MultilineOption);
            EXPECT_TRUE(text.contains(entry)) << trace.label << ": " << trace.key;
        }
    }
}

// The graph's own keys (the cursor to the resonance, the frame, the bands)
// are in the manual page's list of the chart's keys and the README's table.
TEST(ChartTraces, TheManualPageAndTheReadmeNameTheGraphsOwnKeys)
{
    QFile page(QStringLiteral(ONDEL_MANUAL_PAGE));
    QFile readme(QStringLiteral(ONDEL_README));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << readme.fileName().toStdString();
    const QString manual = QString::fromUtf8(page.readAll());
    const QString table = QString::fromUtf8(readme.readAll());
    const QStringList own = ChartGraph().ownKeys();
    ASSERT_FALSE(own.isEmpty());
    for (const QString& key : own) {
        const QRegularExpression entry(QStringLiteral("^\\.B %1$").arg(key),
                                       QRegularExpression::MultilineOption);
        EXPECT_TRUE(manual.contains(entry)) << key.toStdString();
        EXPECT_TRUE(table.contains(QStringLiteral("\n| %1 | ").arg(key))) << key.toStdString();
    }
}

} // namespace
