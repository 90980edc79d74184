#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "ModuleBuildIdentity.h"
#include "ModuleFileCheck.h"

namespace {

// The input as a module file. The check promises never to ask for a byte past
// the end of the file, which is how a file cut short stays unmapped.
class InputBytes final : public ModuleBytes
{
  public:
    explicit InputBytes(std::span<const std::byte> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, std::span<std::byte> out) const override
    {
        if (offset > bytes_.size() || out.size() > bytes_.size() - offset) {
            __builtin_trap();
        }
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
        return true;
    }

  private:
    std::span<const std::byte> bytes_;
};

ModuleFileCheck Checked(std::span<const std::byte> bytes)
{
    return CheckModuleFile(InputBytes(bytes), ThisProgramsTarget(), kModuleBuildIdentity);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = std::as_bytes(std::span(data, size));
    const ModuleFileCheck check = Checked(bytes);
    const std::string text = ModuleFaultText(check, ThisProgramsTarget());
    // A refusal says its cause in one line, and an accepted file has none.
    if (check.size != size || check.ok() != text.empty() || text.find('\n') != std::string::npos) {
        __builtin_trap();
    }
    // Too short means fewer bytes than the headers read so far describe.
    if (check.fault == ModuleFault::TooShort && check.needed <= size) {
        __builtin_trap();
    }
    if (check.ok()) {
        // An accepted file holds every byte its headers describe, so every cut
        // of it, here one at the last byte needed and one the input picks, is
        // refused as too short.
        if (check.needed > size || check.needed == 0) {
            __builtin_trap();
        }
        const std::size_t picked = (size > 0 ? data[size - 1] * 257u + data[size / 2] : 0) %
                                   static_cast<std::size_t>(check.needed);
        for (const std::size_t cut : {static_cast<std::size_t>(check.needed) - 1, picked}) {
            if (Checked(bytes.first(cut)).fault != ModuleFault::TooShort) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
