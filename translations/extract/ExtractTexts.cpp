#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QString>

#include "LayoutFile.h"
#include "LayoutFileBytes.h"
#include "LayoutTexts.h"
#include "MarkedTexts.h"
#include "ProgramText.h"

// Writes the texts that the run-time translates but lupdate cannot find in
// code, the layout file's and those the program marks, as a source that lupdate
// reads:   ondel_extract_texts OUTPUT LAYOUT-FILE PROGRAM-SOURCE...

namespace {

int Fail(const std::string& message)
{
    std::fprintf(stderr, "ondel_extract_texts: %s\n", message.c_str());
    return 1;
}

std::string Entry(const char* context, const std::string& text)
{
    return "QT_TRANSLATE_NOOP(" + CppLiteral(context) + ", " + CppLiteral(text) + ")\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return Fail("usage: ondel_extract_texts OUTPUT LAYOUT-FILE PROGRAM-SOURCE...");
    }
    std::string out = "// Made by the build for lupdate, which reads it; it is never compiled.\n";
    std::set<std::string> seen;
    const auto add = [&](const char* context, const std::string& text) {
        if (seen.insert(std::string(context) + '\n' + text).second) {
            out += Entry(context, text);
        }
    };

    const QString layoutPath = QString::fromLocal8Bit(argv[2]);
    const FileBytes bytes = ReadLayoutFileBytes(layoutPath);
    if (!bytes.bytes) {
        return Fail(bytes.error.toStdString());
    }
    // Every callback is taken as known: the texts are wanted, not the bindings.
    LayoutResult layout =
        ParseLayout(*bytes.bytes, layoutPath, [](const QString&) { return true; });
    if (!layout.layout) {
        return Fail(layout.error.toStdString());
    }
    for (PanelDesc& panel : layout.layout->panels) {
        ForEachText(panel, [&](QString& text) { add(kLayoutTextContext, text.toStdString()); });
    }

    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            return Fail(std::string(argv[i]) + ": cannot be read");
        }
        std::ostringstream source;
        source << in.rdbuf();
        const MarkedTexts marked = FindMarkedTexts(source.str());
        if (!marked.error.empty()) {
            return Fail(std::string(argv[i]) + ": " + marked.error);
        }
        for (const std::string& text : marked.texts) {
            add(kProgramTextContext, text);
        }
    }

    // Left as it is when nothing changed, so that nothing after it runs again.
    std::ifstream old(argv[1], std::ios::binary);
    std::ostringstream before;
    before << old.rdbuf();
    if (old && before.str() == out) {
        return 0;
    }
    std::ofstream written(argv[1], std::ios::binary | std::ios::trunc);
    written << out;
    return written.flush() ? 0 : Fail(std::string(argv[1]) + ": cannot be written");
}
