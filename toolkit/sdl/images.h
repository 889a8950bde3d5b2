// Pictures decoded once from their embedded bytes into RGBA surfaces.
#pragma once

#include <SDL.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace toolkit::sdl {

using ImageBytes = std::function<std::span<const unsigned char>(std::string_view name)>;

class ImageLibrary {
public:
    explicit ImageLibrary(ImageBytes);
    ~ImageLibrary();
    ImageLibrary(ImageLibrary const&) = delete;
    ImageLibrary& operator=(ImageLibrary const&) = delete;

    // The decoded picture, RGBA with transparency as alpha; null when there is no such picture.
    SDL_Surface* surface(std::string const& name);
};

}
