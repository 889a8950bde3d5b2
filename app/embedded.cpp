// Lookup of the embedded pictures by file name.
#include "app/embedded.h"

namespace app {

std::span<const unsigned char> embedded_file(std::string_view name)
{
    for (auto const& file : embedded_files()) {
        if (file.name == name)
            return file.bytes;
    }
    return {};
}

}
