// The pictures built into the program, already decoded at build time, found by name.
#pragma once

#include "toolkit/sdl/stored_picture.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace toolkit::sdl {

// The stored bytes of a picture (see StoredPicture) by its file name; empty when there is none of
// that name. The bytes must outlive the library.
using ImageBytes = std::function<std::span<const unsigned char>(std::string_view name)>;
// Told of a picture's bytes once they have been copied where they are drawn from, so that memory
// they are mapped from may be given back; they must still read the same if read again.
using LetGo = std::function<void(std::span<const unsigned char>)>;

enum class Opacity { Opaque, Translucent };

class ImageLibrary {
public:
    explicit ImageLibrary(ImageBytes, LetGo = {});
    ~ImageLibrary();
    ImageLibrary(ImageLibrary const&) = delete;
    ImageLibrary& operator=(ImageLibrary const&) = delete;

    // The picture of that name; null when there is none or its bytes are not a stored picture.
    StoredPicture const* picture(std::string const& name);
    // An SDL surface over the picture's own pixels (SDL_PIXELFORMAT_ARGB8888, nothing copied),
    // for the calls that take one; null as for picture(). The library owns the surface.
    SDL_Surface* surface(std::string const& name);
    // Whether any pixel of the picture is not fully opaque, so it must be blended; Opaque when
    // there is no such picture.
    Opacity opacity(std::string const& name);
    // The picture's pixels have been copied into a texture and will not be read again soon.
    void copied(std::string const& name);

private:
    struct Entry {
        std::optional<StoredPicture> picture;
        SDL_Surface* surface { nullptr };
    };
    Entry& entry(std::string const& name);

    ImageBytes m_bytes;
    LetGo m_let_go;
    std::map<std::string, Entry, std::less<>> m_entries;
};

}
