#pragma once

// The run-time's own options (--help, --version) and Qt's, read before the
// application is made, so that neither an answer nor a refusal needs a display.
enum class CommandLineOutcome {
    // Nothing on the command line but Qt's options: the start goes on.
    Start,
    // The help or the version is printed on standard output; the start ends with 0.
    Answered,
    // An unknown option or a stray argument is named in one line on standard error.
    Refused,
};

CommandLineOutcome ReadCommandLine(char** argv);
