#include "FixedKeys.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Shift+F10 is the menu key of keyboards without one. '=' shares its key with
// '+', which needs Shift on many keyboards, so both zoom in.
constexpr std::array kFixedKeys{
    FixedKey{KeyAction::Help, KeyScope::Window, "F1",
             QT_TRANSLATE_NOOP("Keys", "Opens this help; pressed in the help, About Ondel.")},
    FixedKey{KeyAction::WhatsThis, KeyScope::Window, "Shift+F1",
             QT_TRANSLATE_NOOP("Keys", "What’s This: the next click on a control explains it.")},
    FixedKey{KeyAction::About, KeyScope::Window, "Ctrl+F1",
             QT_TRANSLATE_NOOP("Keys", "About Ondel: version, licence, home page, bug tracker "
                                       "and About Qt.")},
    FixedKey{KeyAction::Close, KeyScope::HidingWindow, "Esc; Ctrl+W",
             QT_TRANSLATE_NOOP("Keys", "Closes the window.")},
    FixedKey{KeyAction::CopyAll, KeyScope::CopyingWindow, "Ctrl+Shift+C",
             QT_TRANSLATE_NOOP("Keys", "Copies every input and result of the window as a table.")},
    FixedKey{KeyAction::Copy, KeyScope::Result, "Ctrl+C; Ctrl+Ins",
             QT_TRANSLATE_NOOP("Keys", "Copies the value of the focused result or unit, or on "
                                       "the chart its table of points.")},
    FixedKey{KeyAction::ResultHelp, KeyScope::Result, "Shift+F10; Menu",
             QT_TRANSLATE_NOOP("Keys", "Explains the focused result, as a right click does.")},
    FixedKey{KeyAction::DefaultCommand, KeyScope::DefaultCommand, "Return; Enter",
             QT_TRANSLATE_NOOP("Keys", "Presses the window’s default command.")},
    FixedKey{KeyAction::UndoEdit, KeyScope::Input, "Esc",
             QT_TRANSLATE_NOOP("Keys", "In an edited input: restores its last accepted value.")},
    FixedKey{KeyAction::NextControl, KeyScope::Window, "Tab; Shift+Tab",
             QT_TRANSLATE_NOOP("Keys", "Moves to the next or the previous control.")},
    FixedKey{KeyAction::CursorBack, KeyScope::Graph, "Left",
             QT_TRANSLATE_NOOP("Keys", "Moves the cursor one point down in frequency.")},
    FixedKey{KeyAction::CursorOn, KeyScope::Graph, "Right",
             QT_TRANSLATE_NOOP("Keys", "Moves the cursor one point up in frequency.")},
    FixedKey{KeyAction::CursorPageBack, KeyScope::Graph, "PgDown",
             QT_TRANSLATE_NOOP("Keys", "Moves the cursor 50 points down in frequency.")},
    FixedKey{KeyAction::CursorPageOn, KeyScope::Graph, "PgUp",
             QT_TRANSLATE_NOOP("Keys", "Moves the cursor 50 points up in frequency.")},
    FixedKey{KeyAction::CursorFirst, KeyScope::Graph, "Home",
             QT_TRANSLATE_NOOP("Keys", "Moves the cursor to the lowest frequency.")},
    FixedKey{KeyAction::CursorLast, KeyScope::Graph, "End",
             QT_TRANSLATE_NOOP("Keys", "Moves the cursor to the highest frequency.")},
    FixedKey{KeyAction::ZoomIn, KeyScope::Graph, "+; =",
             QT_TRANSLATE_NOOP("Keys", "Zooms in on the frequency axis, about the cursor.")},
    FixedKey{KeyAction::ZoomOut, KeyScope::Graph, "-",
             QT_TRANSLATE_NOOP("Keys", "Zooms out on the frequency axis.")},
    FixedKey{KeyAction::FirstView, KeyScope::Graph, "Ctrl+0",
             QT_TRANSLATE_NOOP("Keys", "Returns to the chart’s first view.")},
};

constexpr std::array kMouseActions{
    MouseAction{KeyScope::Result, QT_TRANSLATE_NOOP("Keys", "Right click"),
                QT_TRANSLATE_NOOP("Keys", "Explains the result: what it is and how it is "
                                          "worked out.")},
    MouseAction{KeyScope::Graph, QT_TRANSLATE_NOOP("Keys", "Click or drag"),
                QT_TRANSLATE_NOOP("Keys", "Puts the cursor on the point nearest the pointer.")},
    MouseAction{KeyScope::Graph, QT_TRANSLATE_NOOP("Keys", "Shift+drag or middle drag"),
                QT_TRANSLATE_NOOP("Keys", "Moves the view.")},
    MouseAction{KeyScope::Graph, QT_TRANSLATE_NOOP("Keys", "Wheel"),
                QT_TRANSLATE_NOOP("Keys", "Zooms the horizontal axis about the pointer.")},
    MouseAction{KeyScope::Graph, QT_TRANSLATE_NOOP("Keys", "Ctrl+wheel"),
                QT_TRANSLATE_NOOP("Keys", "Zooms the vertical axis about the pointer.")},
    MouseAction{KeyScope::Graph, QT_TRANSLATE_NOOP("Keys", "Double click"),
                QT_TRANSLATE_NOOP("Keys", "Returns to the chart’s first view.")},
    MouseAction{KeyScope::Graph, QT_TRANSLATE_NOOP("Keys", "Click on a legend entry"),
                QT_TRANSLATE_NOOP("Keys", "Shows or hides that trace or band.")},
};

// Typed, not pressed as a combination: the letters a unit list takes.
constexpr std::array kTypedKeys{
    MouseAction{KeyScope::Input, "k, M, G, m, u, µ, n, p",
                QT_TRANSLATE_NOOP("Keys", "In a unit list: chooses the unit with that prefix.")},
};

} // namespace

std::span<const FixedKey> FixedKeys()
{
    return kFixedKeys;
}

const FixedKey& FixedKeyOf(KeyAction action)
{
    return *std::find_if(kFixedKeys.begin(), kFixedKeys.end(),
                         [action](const FixedKey& k) { return k.action == action; });
}

QList<QKeySequence> SequencesOf(KeyAction action)
{
    return QKeySequence::listFromString(QString::fromLatin1(FixedKeyOf(action).keys),
                                        QKeySequence::PortableText);
}

bool IsKey(KeyAction action, QKeyCombination pressed)
{
    const Qt::Key key = pressed.key();
    const Qt::KeyboardModifiers modifiers = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
    // A symbol typed with Shift ('+' on many keyboards) counts as the symbol as
    // written; a letter's or digit's Shift changes what it means.
    const bool symbol = key < Qt::Key_Escape && !QChar(char16_t(key)).isLetterOrNumber();
    for (const QKeySequence& keys : SequencesOf(action)) {
        const QKeyCombination wanted = keys[0];
        if (wanted.key() != key) {
            continue;
        }
        if (wanted.keyboardModifiers() == modifiers ||
            (symbol && wanted.keyboardModifiers() == (modifiers & ~Qt::ShiftModifier))) {
            return true;
        }
    }
    return false;
}

bool IsKey(KeyAction action, const QKeyEvent& event)
{
    return IsKey(action, event.keyCombination());
}

QString KeysText(KeyAction action)
{
    QStringList written;
    for (const QKeySequence& keys : SequencesOf(action)) {
        written << keys.toString(QKeySequence::NativeText);
    }
    return written.join(QStringLiteral("; "));
}

std::span<const MouseAction> MouseActions()
{
    return kMouseActions;
}

std::span<const MouseAction> TypedKeys()
{
    return kTypedKeys;
}
