// Pictures decoded once from their embedded bytes into RGBA surfaces.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace toolkit::sdl {

// The bytes of a picture by its file name; empty when there is none of that name.
using ImageBytes = std::function<std::span<const unsigned char>(std::string_view name)>;

enum class Opacity { Opaque, Translucent };

class ImageLibrary {
public:
    explicit ImageLibrary(ImageBytes);
    ~ImageLibrary();
    ImageLibrary(ImageLibrary const&) = delete;
    ImageLibrary& operator=(ImageLibrary const&) = delete;

    // The decoded picture, SDL_PIXELFORMAT_RGBA32 with transparency as alpha (an icon's mask and a
    // GIF's transparent colour both become alpha 0); null when there is no such picture or its
    // bytes do not decode. Decoded on first use; the library owns the surface.
    SDL_Surface* surface(std::string const& name);
    // Whether any pixel of the picture is not fully opaque, so it must be blended; Opaque when
    // there is no such picture.
    Opacity opacity(std::string const& name);

private:
    struct Entry {
        SDL_Surface* surface { nullptr };
        Opacity opacity { Opacity::Opaque };
    };
    Entry const& entry(std::string const& name);

    ImageBytes m_bytes;
    std::map<std::string, Entry, std::less<>> m_entries;
};

}
