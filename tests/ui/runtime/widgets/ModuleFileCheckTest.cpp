#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <elf.h>
#include <link.h>

#include <gtest/gtest.h>

#include "ModuleBuildIdentity.h"
#include "ModuleFileCheck.h"
#include "RowNames.h"

namespace {

using Bytes = std::vector<std::byte>;

Bytes ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    Bytes bytes;
    std::transform(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(),
                   std::back_inserter(bytes), [](char c) { return std::byte(c); });
    return bytes;
}

// A file in memory that counts every read the check asks for past its end,
// which the check promises never to do.
class MemoryBytes final : public ModuleBytes
{
  public:
    explicit MemoryBytes(std::span<const std::byte> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, std::span<std::byte> out) const override
    {
        if (offset > bytes_.size() || out.size() > bytes_.size() - offset) {
            ++overreads;
            return false;
        }
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
        return true;
    }
    mutable int overreads = 0;

  private:
    std::span<const std::byte> bytes_;
};

ModuleFileCheck Check(std::span<const std::byte> bytes,
                      const ModuleIdentity& identity = kModuleBuildIdentity)
{
    const MemoryBytes file(bytes);
    const ModuleFileCheck check = CheckModuleFile(file, ThisProgramsTarget(), identity);
    EXPECT_EQ(file.overreads, 0) << "the check asked for bytes past the end of the file";
    return check;
}

// The chart module this build made, which carries this build's identity.
const Bytes& BuiltModule()
{
    static const Bytes bytes = ReadFile(ONDEL_CHART_MODULE);
    return bytes;
}

template <typename T> T Get(const Bytes& bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T> void Put(Bytes& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Where the identity note starts in bytes: found by its header and owner, as
// any reader of ELF notes would, not by the check under test.
std::size_t IdentityNoteAt(const Bytes& bytes)
{
    const ModuleIdentityNote note = MakeModuleIdentityNote(kModuleBuildIdentity);
    const auto* head = reinterpret_cast<const std::byte*>(&note);
    const auto found = std::search(bytes.begin(), bytes.end(), head,
                                   head + offsetof(ModuleIdentityNote, identity));
    if (found == bytes.end()) {
        ADD_FAILURE() << "no identity note in the file";
        return 0; // a change there still lands inside the file
    }
    return static_cast<std::size_t>(found - bytes.begin());
}

std::size_t ProgramHeaderAt(const Bytes& bytes, std::size_t index)
{
    return Get<ElfW(Off)>(bytes, offsetof(ElfW(Ehdr), e_phoff)) + index * sizeof(ElfW(Phdr));
}

// Where the first program header of type starts, or the last one when last is set.
std::size_t SegmentAt(const Bytes& bytes, std::uint32_t type, bool last = false)
{
    const auto count = Get<ElfW(Half)>(bytes, offsetof(ElfW(Ehdr), e_phnum));
    std::size_t found = 0;
    bool any = false;
    for (std::size_t i = 0; i < count && (last || !any); ++i) {
        const std::size_t at = ProgramHeaderAt(bytes, i);
        if (Get<ElfW(Word)>(bytes, at + offsetof(ElfW(Phdr), p_type)) == type) {
            found = at;
            any = true;
        }
    }
    EXPECT_TRUE(any) << "no segment of type " << type;
    return found;
}

struct FileCase
{
    const char* name;
    std::function<void(Bytes&)> change;
    ModuleFault fault;
    std::string says; // what the refusal's text holds
};
using row_names::PrintTo;

class BuiltModuleChanged : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(BuiltModuleChanged, IsJudgedByWhatItsHeadersAndNotesSay)
{
    const FileCase& row = GetParam();
    Bytes bytes = BuiltModule();
    ASSERT_GT(bytes.size(), sizeof(ElfW(Ehdr)));
    row.change(bytes);
    const ModuleFileCheck check = Check(bytes);
    EXPECT_EQ(check.fault, row.fault);
    const std::string text = ModuleFaultText(check, ThisProgramsTarget());
    if (row.says.empty()) {
        EXPECT_EQ(text, "");
    } else {
        EXPECT_NE(text.find(row.says), std::string::npos) << text;
    }
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
}

const std::string kThisMachine = std::to_string(ThisProgramsTarget().machine);
const std::string kBuiltSize = std::to_string(BuiltModule().size());

INSTANTIATE_TEST_SUITE_P(
    ModuleFileCheck, BuiltModuleChanged,
    ::testing::Values(
        FileCase{"AsBuilt", [](Bytes&) {}, ModuleFault::None, ""},
        FileCase{"NoElfMagic", [](Bytes& b) { b[EI_MAG1] = std::byte{'X'}; },
                 ModuleFault::NotSharedLibrary, "not a shared library: it has no ELF header"},
        FileCase{"AnExecutable",
                 [](Bytes& b) { Put<ElfW(Half)>(b, offsetof(ElfW(Ehdr), e_type), ET_EXEC); },
                 ModuleFault::NotSharedLibrary, "not a shared library: its ELF type is 2"},
        FileCase{"ThirtyTwoBit", [](Bytes& b) { b[EI_CLASS] = std::byte{ELFCLASS32}; },
                 ModuleFault::OtherMachine,
                 "built for another machine: 32-bit where this program is 64-bit"},
        FileCase{"BigEndian", [](Bytes& b) { b[EI_DATA] = std::byte{ELFDATA2MSB}; },
                 ModuleFault::OtherMachine,
                 "built for another machine: big-endian where this program is little-endian"},
        FileCase{
            "ForArm", [](Bytes& b) { Put<ElfW(Half)>(b, offsetof(ElfW(Ehdr), e_machine), EM_ARM); },
            ModuleFault::OtherMachine,
            "built for another machine: ELF machine 40 where this program's is " + kThisMachine},
        FileCase{"UnknownElfVersion", [](Bytes& b) { b[EI_VERSION] = std::byte{0}; },
                 ModuleFault::Malformed, "damaged"},
        FileCase{"ProgramHeadersOfAnotherSize",
                 [](Bytes& b) { Put<ElfW(Half)>(b, offsetof(ElfW(Ehdr), e_phentsize), 32); },
                 ModuleFault::Malformed, "damaged"},
        FileCase{"NoProgramHeaders",
                 [](Bytes& b) { Put<ElfW(Half)>(b, offsetof(ElfW(Ehdr), e_phnum), 0); },
                 ModuleFault::Malformed, "damaged"},
        FileCase{"ProgramHeadersPastAnyOffset",
                 [](Bytes& b) {
                     Put<ElfW(Off)>(b, offsetof(ElfW(Ehdr), e_phoff),
                                    std::numeric_limits<ElfW(Off)>::max() - 8);
                 },
                 ModuleFault::Malformed, "damaged"},
        FileCase{"ProgramHeadersPastTheEnd",
                 [](Bytes& b) { Put<ElfW(Off)>(b, offsetof(ElfW(Ehdr), e_phoff), b.size()); },
                 ModuleFault::TooShort, "too short: " + kBuiltSize + " bytes where its headers"},
        // A linker writes the section headers last, so the file ends where they do.
        FileCase{"SectionHeadersOneBytePastTheEnd",
                 [](Bytes& b) {
                     const auto at = offsetof(ElfW(Ehdr), e_shoff);
                     Put<ElfW(Off)>(b, at, Get<ElfW(Off)>(b, at) + 1);
                 },
                 ModuleFault::TooShort,
                 "too short: " + kBuiltSize + " bytes where its headers need " +
                     std::to_string(BuiltModule().size() + 1)},
        FileCase{"SegmentPastTheEnd",
                 [](Bytes& b) {
                     const auto at = SegmentAt(b, PT_LOAD, true) + offsetof(ElfW(Phdr), p_filesz);
                     Put<ElfW(Xword)>(b, at, b.size());
                 },
                 ModuleFault::TooShort, "too short: " + kBuiltSize + " bytes where its headers"},
        FileCase{"SegmentPastAnyOffset",
                 [](Bytes& b) {
                     const auto at = SegmentAt(b, PT_LOAD) + offsetof(ElfW(Phdr), p_offset);
                     Put<ElfW(Off)>(b, at, std::numeric_limits<ElfW(Off)>::max());
                 },
                 ModuleFault::Malformed, "damaged"},
        FileCase{"IdentityByteChanged",
                 [](Bytes& b) {
                     b[IdentityNoteAt(b) + offsetof(ModuleIdentityNote, identity) + 31] ^=
                         std::byte{1};
                 },
                 ModuleFault::OtherIdentity,
                 "from another build: its build identity is not this program's"},
        FileCase{"IdentityOfAnotherSize",
                 [](Bytes& b) {
                     Put<std::uint32_t>(
                         b, IdentityNoteAt(b) + offsetof(ModuleIdentityNote, identitySize), 16);
                 },
                 ModuleFault::OtherIdentity, "from another build"},
        FileCase{"IdentityOfAnotherOwner",
                 [](Bytes& b) {
                     b[IdentityNoteAt(b) + offsetof(ModuleIdentityNote, name)] = std::byte{'X'};
                 },
                 ModuleFault::NoIdentity, "from another build: it carries no build identity"},
        FileCase{"IdentityOfAnotherType",
                 [](Bytes& b) {
                     Put<std::uint32_t>(b, IdentityNoteAt(b) + offsetof(ModuleIdentityNote, type),
                                        kModuleNoteType + 1);
                 },
                 ModuleFault::NoIdentity, "no build identity"},
        FileCase{"NoteSegmentEmptied",
                 [](Bytes& b) {
                     Put<ElfW(Xword)>(b, SegmentAt(b, PT_NOTE) + offsetof(ElfW(Phdr), p_filesz), 0);
                 },
                 ModuleFault::NoIdentity, "no build identity"},
        FileCase{"NoteSegmentEndingInsideTheIdentity",
                 [](Bytes& b) {
                     const auto at = SegmentAt(b, PT_NOTE);
                     const auto end = IdentityNoteAt(b) + sizeof(ModuleIdentityNote) - 1;
                     Put<ElfW(Xword)>(b, at + offsetof(ElfW(Phdr), p_filesz),
                                      end - Get<ElfW(Off)>(b, at + offsetof(ElfW(Phdr), p_offset)));
                 },
                 ModuleFault::NoIdentity, "no build identity"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleFileCheck, RefusesTheBuiltModuleCutAnywhereAsTooShort)
{
    const Bytes& bytes = BuiltModule();
    ASSERT_TRUE(Check(bytes).ok());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const ModuleFileCheck check = Check(std::span(bytes).first(size));
        ASSERT_EQ(check.fault, ModuleFault::TooShort) << "cut to " << size << " bytes";
        // Once its ELF header is whole, the file says how large it is: its
        // section headers end it.
        ASSERT_EQ(check.needed, size < sizeof(ElfW(Ehdr)) ? sizeof(ElfW(Ehdr)) : bytes.size())
            << "cut to " << size << " bytes";
    }
}

TEST(ModuleFileCheck, RefusesAnotherBuildsIdentity)
{
    ModuleIdentity other = kModuleBuildIdentity;
    other[0] ^= 0x80;
    EXPECT_EQ(Check(BuiltModule(), other).fault, ModuleFault::OtherIdentity);
}

TEST(ModuleFileCheck, ThisProgramsTargetIsTheOneItsFileSays)
{
    const Bytes self = ReadFile("/proc/self/exe");
    ASSERT_GE(self.size(), sizeof(ElfW(Ehdr)));
    const ElfTarget target = ThisProgramsTarget();
    EXPECT_EQ(std::byte{target.elfClass}, self[EI_CLASS]);
    EXPECT_EQ(std::byte{target.byteOrder}, self[EI_DATA]);
    EXPECT_EQ(target.machine, Get<ElfW(Half)>(self, offsetof(ElfW(Ehdr), e_machine)));
}

// A shared library made of its ELF header, one note segment and its notes,
// for the note layouts the built module does not have.
Bytes LibraryWithNotes(const Bytes& notes, std::uint64_t alignment, std::uint64_t noteSize)
{
    ElfW(Ehdr) header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    const ElfTarget target = ThisProgramsTarget();
    header.e_ident[EI_CLASS] = target.elfClass;
    header.e_ident[EI_DATA] = target.byteOrder;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_machine = target.machine;
    header.e_version = EV_CURRENT;
    header.e_phoff = sizeof header;
    header.e_ehsize = sizeof header;
    header.e_phentsize = sizeof(ElfW(Phdr));
    header.e_phnum = 1;
    ElfW(Phdr) segment{};
    segment.p_type = PT_NOTE;
    segment.p_offset = sizeof header + sizeof segment;
    segment.p_filesz = noteSize;
    segment.p_memsz = noteSize;
    segment.p_align = alignment;
    Bytes bytes(sizeof header + sizeof segment);
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, &segment, sizeof segment);
    bytes.insert(bytes.end(), notes.begin(), notes.end());
    return bytes;
}

// One note, its name and description each padded to alignment.
Bytes Note(std::string_view owner, std::uint32_t type, std::span<const std::uint8_t> desc,
           std::size_t alignment)
{
    const auto padded = [alignment](std::size_t n) {
        return (n + alignment - 1) / alignment * alignment;
    };
    const ElfW(Nhdr) header{static_cast<ElfW(Word)>(owner.size() + 1),
                            static_cast<ElfW(Word)>(desc.size()), type};
    Bytes bytes(sizeof header + padded(owner.size() + 1) + padded(desc.size()));
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, owner.data(), owner.size());
    std::memcpy(bytes.data() + sizeof header + padded(owner.size() + 1), desc.data(), desc.size());
    return bytes;
}

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct NotesCase
{
    const char* name;
    std::size_t alignment;
    Bytes notes;
    std::size_t cutFromSegment; // bytes of the notes left out of the segment's size
    ModuleFault fault;
};

class NoteLayouts : public ::testing::TestWithParam<NotesCase>
{
};

TEST_P(NoteLayouts, FindTheIdentityWhereverANoteReaderWould)
{
    const NotesCase& row = GetParam();
    const Bytes file =
        LibraryWithNotes(row.notes, row.alignment, row.notes.size() - row.cutFromSegment);
    EXPECT_EQ(Check(file).fault, row.fault);
}

constexpr std::uint8_t kBuildId[20] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::uint8_t kProperty[4] = {0xc0, 0, 0, 2};

INSTANTIATE_TEST_SUITE_P(
    ModuleFileCheck, NoteLayouts,
    ::testing::Values(
        NotesCase{"FourByteAlignedAfterABuildId", 4,
                  Joined({Note("GNU", NT_GNU_BUILD_ID, kBuildId, 4),
                          Note(kModuleNoteOwner, kModuleNoteType, kModuleBuildIdentity, 4)}),
                  0, ModuleFault::None},
        // The alignment of x86-64's property notes, which pads a four-byte
        // description and the owner "GNU" to eight.
        NotesCase{"EightByteAlignedAfterAProperty", 8,
                  Joined({Note("GNU", NT_GNU_PROPERTY_TYPE_0, kProperty, 8),
                          Note(kModuleNoteOwner, kModuleNoteType, kModuleBuildIdentity, 8)}),
                  0, ModuleFault::None},
        NotesCase{"EightByteNotesReadAsFour", 4,
                  Joined({Note("GNU", NT_GNU_PROPERTY_TYPE_0, kProperty, 8),
                          Note(kModuleNoteOwner, kModuleNoteType, kModuleBuildIdentity, 8)}),
                  0, ModuleFault::NoIdentity},
        NotesCase{"IdentityRunningPastItsSegment", 4,
                  Note(kModuleNoteOwner, kModuleNoteType, kModuleBuildIdentity, 4), 1,
                  ModuleFault::NoIdentity},
        NotesCase{"OwnerNamedLonger", 4, Note("Ondel!", kModuleNoteType, kModuleBuildIdentity, 4),
                  0, ModuleFault::NoIdentity}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
