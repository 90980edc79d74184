// The sanitizer build's options, compiled into each of its programs so that ctest, a preset, a
// script and a run by hand all see the same ones. Options given in the environment still win.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Leaks that are not the program's: fontconfig keeps its configuration and pattern caches for
// the life of the process, and Qt's font database never hands them back; libdbus keeps its
// session-bus connection data until the process ends, and Qt opens that connection for
// accessibility and the platform theme on X.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
}
