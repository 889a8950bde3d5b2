// The pictures built into the executable, found by file name.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace app {

struct EmbeddedFile {
    std::string_view name;
    std::span<const unsigned char> bytes;
};

std::span<const EmbeddedFile> embedded_files();
// The bytes of one embedded file; empty when there is none of that name.
std::span<const unsigned char> embedded_file(std::string_view name);
// Gives back the memory of the whole pages of embedded bytes that have been read and copied: they
// are the program file's own and read the same if read again.
void let_go_of_embedded(std::span<const unsigned char> bytes);

}
