#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "ModuleIdentityNote.h"

// The bytes of a module file, as the check reads them: through the open file
// for the loader, from memory for the tests and the fuzzer.
class ModuleBytes
{
  public:
    virtual ~ModuleBytes() = default;
    virtual std::uint64_t size() const = 0;
    // Fills out with the bytes at offset, which the check keeps within size();
    // false when they cannot be read.
    virtual bool read(std::uint64_t offset, std::span<std::byte> out) const = 0;
};

// The kind of ELF file a module must be to run in this program.
struct ElfTarget
{
    unsigned char elfClass = 0;  // ELFCLASS32 or ELFCLASS64
    unsigned char byteOrder = 0; // ELFDATA2LSB or ELFDATA2MSB
    std::uint16_t machine = 0;   // EM_X86_64, EM_AARCH64, ...
};

// This program's own, from the ELF header the linker maps with it.
ElfTarget ThisProgramsTarget();

enum class ModuleFault {
    None,
    Unreadable,
    TooShort,
    NotSharedLibrary,
    OtherMachine,
    Malformed,
    NoIdentity,
    OtherIdentity,
};

struct ModuleFileCheck
{
    ModuleFault fault = ModuleFault::None;
    std::uint64_t size = 0;
    // How many bytes the file's headers say it holds, once they are read; a
    // file is refused as too short when it holds fewer.
    std::uint64_t needed = 0;
    // What the file says it is built for, once its header is read.
    ElfTarget found;
    std::uint16_t type = 0;

    bool ok() const { return fault == ModuleFault::None; }
};

// Whether file is a shared library for target that carries identity, read
// from its headers and notes alone: nothing of it is loaded or run. The file
// must hold every byte its headers describe, so one cut short is never mapped.
ModuleFileCheck CheckModuleFile(const ModuleBytes& file, const ElfTarget& target,
                                const ModuleIdentity& identity);

// What a refusal says after the module's path, in a few words on one line.
std::string ModuleFaultText(const ModuleFileCheck& check, const ElfTarget& target);
