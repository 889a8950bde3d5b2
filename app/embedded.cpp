// Lookup of the embedded pictures by file name.
#include "app/embedded.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace app {

std::span<const unsigned char> embedded_file(std::string_view name)
{
    for (auto const& file : embedded_files()) {
        if (file.name == name)
            return file.bytes;
    }
    return {};
}

void let_go_of_embedded(std::span<const unsigned char> bytes)
{
    // Only bytes this table handed out: anything else may be memory whose contents would be lost.
    bool const ours = std::ranges::any_of(embedded_files(), [&](EmbeddedFile const& file) {
        return bytes.data() >= file.bytes.data() && bytes.data() + bytes.size() <= file.bytes.data() + file.bytes.size();
    });
    if (!ours || bytes.empty())
        return;
    auto const page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto const begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
    auto const end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / page * page;
    // The pages are a private, unwritten mapping of the program file: dropped, they are read from
    // the file again if ever touched, so this frees memory and loses nothing.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}
