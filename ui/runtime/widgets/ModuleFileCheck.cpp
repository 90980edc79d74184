#include "ModuleFileCheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <elf.h>
#include <link.h>

// The linker's name for the ELF header it maps at the start of this program,
// which says the machine the program was built for.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);
using NoteHeader = ElfW(Nhdr);

// Far more than the notes of any shared library take, and few enough that a file
// of many overlapping note segments is not walked for long.
constexpr std::uint64_t kNoteBytesWalked = 64 * 1024;

// Whether length bytes from offset lie within the file.
bool Holds(const ModuleBytes& file, std::uint64_t offset, std::uint64_t length)
{
    return offset <= file.size() && length <= file.size() - offset;
}

template <typename T> bool ReadAt(const ModuleBytes& file, std::uint64_t offset, T& out)
{
    return Holds(file, offset, sizeof(T)) &&
           file.read(offset, std::as_writable_bytes(std::span(&out, 1)));
}

// Raises needed to the end of length bytes from offset; false when that end
// lies past anything a file offset can reach.
bool Reach(std::uint64_t& needed, std::uint64_t offset, std::uint64_t length)
{
    std::uint64_t end = 0;
    if (__builtin_add_overflow(offset, length, &end)) {
        return false;
    }
    needed = std::max(needed, end);
    return true;
}

std::uint64_t AlignUp(std::uint64_t n, std::uint64_t alignment)
{
    return (n + alignment - 1) / alignment * alignment;
}

struct NoteSegment
{
    std::uint64_t offset, size, alignment;
};

enum class NoteSearch { Found, Absent, Unreadable };

// Walks the notes of one segment for the identity note, whose identity it reads
// into found; a note that runs past its segment ends the walk.
NoteSearch FindIdentityNote(const ModuleBytes& file, const NoteSegment& segment,
                            std::uint64_t& walked, std::uint32_t& foundSize, ModuleIdentity& found)
{
    std::uint64_t at = segment.offset;
    const std::uint64_t end = segment.offset + segment.size;
    while (end - at >= sizeof(NoteHeader) && walked < kNoteBytesWalked) {
        NoteHeader note;
        if (!ReadAt(file, at, note)) {
            return NoteSearch::Unreadable;
        }
        const std::uint64_t name = at + sizeof(NoteHeader);
        const std::uint64_t nameSpan = AlignUp(note.n_namesz, segment.alignment);
        const std::uint64_t span =
            sizeof(NoteHeader) + nameSpan + AlignUp(note.n_descsz, segment.alignment);
        if (span > end - at) {
            return NoteSearch::Absent;
        }
        if (note.n_namesz == sizeof(kModuleNoteOwner) && note.n_type == kModuleNoteType) {
            std::array<char, sizeof(kModuleNoteOwner)> owner;
            if (!ReadAt(file, name, owner)) {
                return NoteSearch::Unreadable;
            }
            if (std::memcmp(owner.data(), kModuleNoteOwner, owner.size()) == 0) {
                foundSize = note.n_descsz;
                if (foundSize == sizeof(ModuleIdentity) && !ReadAt(file, name + nameSpan, found)) {
                    return NoteSearch::Unreadable;
                }
                return NoteSearch::Found;
            }
        }
        at += span;
        walked += span;
    }
    return NoteSearch::Absent;
}

} // namespace

ElfTarget ThisProgramsTarget()
{
    return {__ehdr_start.e_ident[EI_CLASS], __ehdr_start.e_ident[EI_DATA], __ehdr_start.e_machine};
}

ModuleFileCheck CheckModuleFile(const ModuleBytes& file, const ElfTarget& target,
                                const ModuleIdentity& identity)
{
    ModuleFileCheck check;
    check.size = file.size();
    const auto refuse = [&check](ModuleFault fault) {
        check.fault = fault;
        return check;
    };

    std::array<unsigned char, EI_NIDENT> ident;
    if (!Holds(file, 0, ident.size())) {
        check.needed = sizeof(Header);
        return refuse(ModuleFault::TooShort);
    }
    if (!ReadAt(file, 0, ident)) {
        return refuse(ModuleFault::Unreadable);
    }
    if (std::memcmp(ident.data(), ELFMAG, SELFMAG) != 0) {
        return refuse(ModuleFault::NotSharedLibrary);
    }
    check.found.elfClass = ident[EI_CLASS];
    check.found.byteOrder = ident[EI_DATA];
    if (check.found.elfClass != target.elfClass || check.found.byteOrder != target.byteOrder) {
        return refuse(ModuleFault::OtherMachine);
    }

    check.needed = sizeof(Header);
    Header header;
    if (!Holds(file, 0, sizeof header)) {
        return refuse(ModuleFault::TooShort);
    }
    if (!ReadAt(file, 0, header)) {
        return refuse(ModuleFault::Unreadable);
    }
    check.found.machine = header.e_machine;
    check.type = header.e_type;
    if (ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT) {
        return refuse(ModuleFault::Malformed);
    }
    if (header.e_type != ET_DYN) {
        return refuse(ModuleFault::NotSharedLibrary);
    }
    if (header.e_machine != target.machine) {
        return refuse(ModuleFault::OtherMachine);
    }
    // PN_XNUM would put the true count in the first section header, which no
    // linker does for a shared library of this size.
    if (header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0 ||
        header.e_phnum == PN_XNUM ||
        (header.e_shoff != 0 && header.e_shentsize != sizeof(SectionHeader))) {
        return refuse(ModuleFault::Malformed);
    }

    // The section headers come last in the file a linker or strip writes, so a
    // file cut anywhere loses them; the segments say what the loader would map.
    const std::uint64_t sections = std::max<std::uint64_t>(header.e_shnum, 1);
    if (!Reach(check.needed, header.e_phoff,
               header.e_phnum * std::uint64_t{sizeof(ProgramHeader)}) ||
        (header.e_shoff != 0 &&
         !Reach(check.needed, header.e_shoff, sections * sizeof(SectionHeader)))) {
        return refuse(ModuleFault::Malformed);
    }
    if (check.needed > check.size) {
        return refuse(ModuleFault::TooShort);
    }
    std::vector<NoteSegment> notes;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        ProgramHeader segment;
        if (!ReadAt(file, header.e_phoff + i * sizeof(ProgramHeader), segment)) {
            return refuse(ModuleFault::Unreadable);
        }
        if (!Reach(check.needed, segment.p_offset, segment.p_filesz)) {
            return refuse(ModuleFault::Malformed);
        }
        if (segment.p_type == PT_NOTE) {
            notes.push_back({segment.p_offset, segment.p_filesz, segment.p_align == 8 ? 8u : 4u});
        }
    }
    if (check.needed > check.size) {
        return refuse(ModuleFault::TooShort);
    }

    std::uint64_t walked = 0;
    for (const NoteSegment& segment : notes) {
        std::uint32_t foundSize = 0;
        ModuleIdentity found{};
        switch (FindIdentityNote(file, segment, walked, foundSize, found)) {
        case NoteSearch::Unreadable:
            return refuse(ModuleFault::Unreadable);
        case NoteSearch::Found:
            if (foundSize != sizeof(ModuleIdentity) || found != identity) {
                return refuse(ModuleFault::OtherIdentity);
            }
            return check;
        case NoteSearch::Absent:
            break;
        }
    }
    return refuse(ModuleFault::NoIdentity);
}

namespace {

std::string Bits(unsigned char elfClass)
{
    switch (elfClass) {
    case ELFCLASS32:
        return "32-bit";
    case ELFCLASS64:
        return "64-bit";
    default:
        return "ELF class " + std::to_string(elfClass);
    }
}

std::string ByteOrder(unsigned char order)
{
    switch (order) {
    case ELFDATA2LSB:
        return "little-endian";
    case ELFDATA2MSB:
        return "big-endian";
    default:
        return "byte order " + std::to_string(order);
    }
}

std::string OtherMachine(const ElfTarget& found, const ElfTarget& target)
{
    const std::string lead = "built for another machine: ";
    if (found.elfClass != target.elfClass) {
        return lead + Bits(found.elfClass) + " where this program is " + Bits(target.elfClass);
    }
    if (found.byteOrder != target.byteOrder) {
        return lead + ByteOrder(found.byteOrder) + " where this program is " +
               ByteOrder(target.byteOrder);
    }
    return lead + "ELF machine " + std::to_string(found.machine) + " where this program's is " +
           std::to_string(target.machine);
}

} // namespace

std::string ModuleFaultText(const ModuleFileCheck& check, const ElfTarget& target)
{
    switch (check.fault) {
    case ModuleFault::None:
        return {};
    case ModuleFault::Unreadable:
        return "cannot be read";
    case ModuleFault::TooShort:
        if (check.size < sizeof(Header)) {
            return "too short: " + std::to_string(check.size) +
                   " bytes, fewer than an ELF header's " + std::to_string(sizeof(Header));
        }
        return "too short: " + std::to_string(check.size) + " bytes where its headers need " +
               std::to_string(check.needed);
    case ModuleFault::NotSharedLibrary:
        if (check.found.elfClass == ELFCLASSNONE) {
            return "not a shared library: it has no ELF header";
        }
        return "not a shared library: its ELF type is " + std::to_string(check.type);
    case ModuleFault::OtherMachine:
        return OtherMachine(check.found, target);
    case ModuleFault::Malformed:
        return "damaged: its ELF headers are inconsistent";
    case ModuleFault::NoIdentity:
        return "from another build: it carries no build identity";
    case ModuleFault::OtherIdentity:
        return "from another build: its build identity is not this program's";
    }
    return {};
}
