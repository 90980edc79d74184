#include <vector>

#include <QChart>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "AxisFrame.h"
#include "ChangeCount.h"
#include "FixedKeys.h"
#include "GraphInput.h"
#include "GraphToggles.h"

// Every key the graph acts on is one its help lists: a fixed key of the graph
// or of a result (copying), or one of the keys its layout and its traces give it.

namespace {

bool Listed(QKeyCombination pressed, const std::vector<int>& ownKeys)
{
    for (const FixedKey& key : FixedKeys()) {
        if ((key.scope == KeyScope::Graph || key.scope == KeyScope::Result) &&
            IsKey(key.action, pressed)) {
            return true;
        }
    }
    // The keypad's flag tells nothing: a letter is a letter wherever it is typed.
    return (pressed.keyboardModifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           std::find(ownKeys.begin(), ownKeys.end(), pressed.key()) != ownKeys.end();
}

std::vector<Qt::Key> EveryKey()
{
    std::vector<Qt::Key> keys;
    for (int k = Qt::Key_Space; k <= Qt::Key_AsciiTilde; ++k) {
        keys.push_back(Qt::Key(k));
    }
    for (int k = Qt::Key_Escape; k <= Qt::Key_PageDown; ++k) {
        keys.push_back(Qt::Key(k));
    }
    for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) {
        keys.push_back(Qt::Key(k));
    }
    keys.push_back(Qt::Key_Menu);
    return keys;
}

TEST(GraphKeys, EveryKeyTheGraphActsOnIsListed)
{
    // The program's keys: the bands B, the snap F, the frame R, a trace under Z.
    const std::vector<int> own{Qt::Key_B, Qt::Key_F, Qt::Key_R, Qt::Key_Z};
    GraphToggles toggles(Qt::Key_B, Qt::Key_F, Qt::Key_R);
    ASSERT_TRUE(toggles.setTraceKey(1, Qt::Key_Z));
    GraphInput input(toggles, Qt::Key_F, Qt::Key_R);
    QChart chart;
    ChangeCount changes;
    AxisFrame axes(chart, {QStringLiteral("Frequency"), QStringLiteral("Hz")},
                   {QStringLiteral("Reactance"), QStringLiteral("Ω")}, changes);
    const GraphInputState state{axes, QRectF(0, 0, 400, 300), 1000, 500, std::nullopt};

    int acted = 0;
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::ControlModifier | Qt::ShiftModifier, Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        for (const Qt::Key key : EveryKey()) {
            const QKeyEvent event(QEvent::KeyPress, key, modifiers);
            if (input.keyPressed(event, state).kind != GraphRequest::Kind::PassOn) {
                ++acted;
                EXPECT_TRUE(Listed(QKeyCombination(modifiers, key), own))
                    << QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString()
                    << " acts on the graph and is not listed";
            }
        }
    }
    // The cursor's six, zoom's three with and without the keypad, the first
    // view, copy, and the four own keys at least.
    EXPECT_GE(acted, 15);
}

// Each fixed key of the graph does something there: none is listed in vain.
TEST(GraphKeys, EveryListedGraphKeyActs)
{
    GraphToggles toggles(0, 0, 0);
    GraphInput input(toggles, 0, 0);
    QChart chart;
    ChangeCount changes;
    AxisFrame axes(chart, {QStringLiteral("Frequency"), QStringLiteral("Hz")},
                   {QStringLiteral("Reactance"), QStringLiteral("Ω")}, changes);
    const GraphInputState state{axes, QRectF(0, 0, 400, 300), 1000, 500, std::nullopt};
    for (const FixedKey& key : FixedKeys()) {
        if (key.scope != KeyScope::Graph) {
            continue;
        }
        for (const QKeySequence& keys : SequencesOf(key.action)) {
            const QKeyEvent event(QEvent::KeyPress, keys[0].key(), keys[0].keyboardModifiers());
            EXPECT_NE(input.keyPressed(event, state).kind, GraphRequest::Kind::PassOn) << key.keys;
        }
    }
}

} // namespace
