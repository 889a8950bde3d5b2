// The program file's version record: its description and version, carried as an ELF note.
#pragma once

#include <cstddef>
#include <cstdint>

namespace app {

inline constexpr char program_description[] = "Juego infantil";
inline constexpr char program_version[] = "1.00";

// An ELF note of owner "Gelmo", type 1, whose data are the description and the version, each
// ending in a NUL. Readers find it by its section name, ".note.gelmo.version".
struct VersionNote {
    static constexpr std::size_t desc_bytes = sizeof(program_description) + sizeof(program_version);
    static_assert(desc_bytes % 4 == 0, "note data must fill whole words");

    std::uint32_t name_size { sizeof("Gelmo") };
    std::uint32_t desc_size { desc_bytes };
    std::uint32_t type { 1 };
    char name[8] { "Gelmo" };
    char desc[desc_bytes] {};
};

consteval VersionNote make_version_note()
{
    VersionNote note;
    std::size_t at = 0;
    for (char c : program_description)
        note.desc[at++] = c;
    for (char c : program_version)
        note.desc[at++] = c;
    return note;
}

// Defined here with internal linkage and included only by the program's entry, so the record
// lands once in the executable; `used` and `retain` keep it there although no code reads it.
[[gnu::section(".note.gelmo.version"), gnu::used, gnu::retain, gnu::aligned(4)]]
constexpr VersionNote version_note = make_version_note();

}
