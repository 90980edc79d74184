#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QString>

#include "IdsHeaders.h"
#include "LayoutFile.h"
#include "LayoutFileBytes.h"

// Writes the program's PanelIds.h and NeededControls.h from the layout file:
//   ondel_write_ids OUTPUT-DIRECTORY LAYOUT-FILE

namespace {

int Fail(const std::string& message)
{
    std::fprintf(stderr, "ondel_write_ids: %s\n", message.c_str());
    return 1;
}

// Left as it is when nothing changed, so that what includes it is not compiled again.
bool WriteChanged(const std::filesystem::path& path, const std::string& text)
{
    std::ifstream old(path, std::ios::binary);
    std::ostringstream before;
    before << old.rdbuf();
    if (old && before.str() == text) {
        return true;
    }
    std::ofstream written(path, std::ios::binary | std::ios::trunc);
    written << text;
    return static_cast<bool>(written.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        return Fail("usage: ondel_write_ids OUTPUT-DIRECTORY LAYOUT-FILE");
    }
    const QString layoutPath = QString::fromLocal8Bit(argv[2]);
    const FileBytes bytes = ReadLayoutFileBytes(layoutPath);
    if (!bytes.bytes) {
        return Fail(bytes.error.toStdString());
    }
    // Every callback is taken as known: the names are wanted, not the bindings.
    const LayoutResult layout =
        ParseLayout(*bytes.bytes, layoutPath, [](const QString&) { return true; });
    if (!layout.layout) {
        return Fail(layout.error.toStdString());
    }
    const std::filesystem::path layoutFile(argv[2]);
    const IdsResult made = MakeIdsHeaders(*layout.layout, layoutFile.filename().string());
    if (!made.headers) {
        return Fail(made.error);
    }
    const std::filesystem::path out(argv[1]);
    for (const auto& [name, text] :
         {std::pair{"PanelIds.h", &made.headers->panelIds},
          std::pair{"NeededControls.h", &made.headers->neededControls}}) {
        if (!WriteChanged(out / name, *text)) {
            return Fail((out / name).string() + ": cannot be written");
        }
    }
    return 0;
}
