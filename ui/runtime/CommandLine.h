#pragma once

#include <optional>
#include <vector>

#include <QString>

// The run-time's own options (--help, --version) and Qt's, read before the
// application is made, so that neither an answer nor a refusal needs a display.
enum class CommandLineOutcome {
    // Nothing on the command line but Qt's options: the start goes on.
    Start,
    // The help or the version is printed on standard output; the start ends with 0.
    Answered,
    // An unknown option, a stray argument, an unusable value or a failed write of
    // the answer is named in one line on standard error.
    Refused,
};

// What the start takes from the command line beyond Qt's own reading of it.
struct CommandLine
{
    CommandLineOutcome outcome = CommandLineOutcome::Refused;
    // The last -platform and -display values, as typed, where they are given.
    std::optional<QString> platform;
    std::optional<QString> display;
    // The text of the -stylesheet file, which Qt is handed in place of the file.
    std::optional<QString> styleSheet;
    // Whether -qwindowgeometry or -geometry sizes the first window shown.
    bool windowGeometry = false;
    // The arguments for Qt, null-terminated: all but -stylesheet and its value.
    std::vector<char*> qtArguments;
};

CommandLine ReadCommandLine(char** argv);

// Whether a -platform or QT_QPA_PLATFORM list names any plugin: Qt tries the
// name (before its options) of each entry in turn, and with none to try gives
// up with advice to reinstall the program.
bool NamesAPlatform(const QString& list);
