#pragma once

#include <array>
#include <cstdint>

// The identity a build gives both the program and its chart module, a hash of
// the sources they are built from and of how they are built. The program loads
// only a module that carries its own.
using ModuleIdentity = std::array<std::uint8_t, 32>;

// The identity as the module carries it: an ELF note, which the program finds
// in the file before loading it, and the same bytes as the module's exported
// symbol kModuleIdentitySymbol, which it compares once the module is loaded.
struct ModuleIdentityNote
{
    std::uint32_t nameSize;
    std::uint32_t identitySize;
    std::uint32_t type;
    // The owner and its terminating zero, padded to the four bytes notes are aligned to.
    std::array<char, 8> name;
    ModuleIdentity identity;
};
static_assert(sizeof(ModuleIdentityNote) == 12 + 8 + sizeof(ModuleIdentity));

inline constexpr char kModuleNoteOwner[] = "Ondel";
inline constexpr std::uint32_t kModuleNoteType = 1;
inline constexpr char kModuleIdentitySymbol[] = "OndelChartIdentity";
inline constexpr char kModuleMakerSymbol[] = "OndelMakeGraph";

constexpr ModuleIdentityNote MakeModuleIdentityNote(const ModuleIdentity& identity)
{
    return {sizeof(kModuleNoteOwner), sizeof(ModuleIdentity), kModuleNoteType, {"Ondel"}, identity};
}

// Where a module defines its ModuleIdentityNote: a note section of its own, kept
// by the linker, at the four-byte alignment a note needs (the compiler would
// otherwise align an object of this size further, which breaks the note's layout).
// Clang's AddressSanitizer would pad it with a red zone; GCC's leaves objects in
// sections of their own alone, and ignores the attribute on an object.
#ifdef __clang__
#define ONDEL_MODULE_IDENTITY_UNPADDED no_sanitize("address"),
#else
#define ONDEL_MODULE_IDENTITY_UNPADDED
#endif
#define ONDEL_MODULE_IDENTITY_NOTE                                                                 \
    __attribute__((ONDEL_MODULE_IDENTITY_UNPADDED visibility("default"), used, aligned(4),         \
                   section(".note.ondel.identity")))
