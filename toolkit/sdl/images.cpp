// Decoding of the embedded ICO, BMP and GIF pictures through SDL2_image, with transparency as alpha.
#include "toolkit/sdl/images.h"

#include <SDL_image.h>

#include <cstdio>
#include <vector>

namespace toolkit::sdl {

namespace {

// Which pixels of a decoded picture are its colour key, found before conversion while the key is
// still an exact value (a palette index for GIFs), so a visible pixel that happens to share the
// key's colour stays visible.
std::vector<bool> colour_key_mask(SDL_Surface* decoded)
{
    Uint32 key = 0;
    if (SDL_GetColorKey(decoded, &key) != 0)
        return {};
    std::vector<bool> mask(std::size_t(decoded->w) * std::size_t(decoded->h), false);
    int const bytes = decoded->format->BytesPerPixel;
    bool const locked = SDL_MUSTLOCK(decoded) && SDL_LockSurface(decoded) == 0;
    for (int y = 0; y < decoded->h; ++y) {
        auto const* row = static_cast<Uint8 const*>(decoded->pixels) + y * decoded->pitch;
        for (int x = 0; x < decoded->w; ++x) {
            Uint32 value = 0;
            switch (bytes) {
            case 1:
                value = row[x];
                break;
            case 2:
                value = reinterpret_cast<Uint16 const*>(row)[x];
                break;
            case 3: {
                Uint8 const* p = row + x * 3;
                value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16
                                                        : Uint32(p[2]) | Uint32(p[1]) << 8 | Uint32(p[0]) << 16;
                break;
            }
            default:
                value = reinterpret_cast<Uint32 const*>(row)[x];
                break;
            }
            mask[std::size_t(y) * decoded->w + x] = value == key;
        }
    }
    if (locked)
        SDL_UnlockSurface(decoded);
    // The conversion must not apply the key a second way of its own.
    SDL_SetColorKey(decoded, SDL_FALSE, 0);
    return mask;
}

SDL_Surface* decode(std::span<const unsigned char> bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded)
        return nullptr;
    std::vector<bool> keyed = colour_key_mask(decoded);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba || keyed.empty())
        return rgba;
    // RGBA32 is R, G, B, A in memory order, whatever the byte order of the machine.
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (keyed[std::size_t(y) * rgba->w + x])
                row[x * 4 + 3] = 0;
        }
    }
    return rgba;
}

Opacity opacity_of(SDL_Surface* rgba)
{
    for (int y = 0; y < rgba->h; ++y) {
        auto const* row = static_cast<Uint8 const*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0xFF)
                return Opacity::Translucent;
        }
    }
    return Opacity::Opaque;
}

}

ImageLibrary::ImageLibrary(ImageBytes bytes)
    : m_bytes(std::move(bytes))
{
}

ImageLibrary::~ImageLibrary()
{
    for (auto& [name, entry] : m_entries) {
        if (entry.surface)
            SDL_FreeSurface(entry.surface);
    }
}

ImageLibrary::Entry const& ImageLibrary::entry(std::string const& name)
{
    if (auto it = m_entries.find(name); it != m_entries.end())
        return it->second;
    Entry result;
    std::span<const unsigned char> bytes = m_bytes ? m_bytes(name) : std::span<const unsigned char> {};
    if (!bytes.empty()) {
        result.surface = decode(bytes);
        if (result.surface)
            result.opacity = opacity_of(result.surface);
        else
            std::fprintf(stderr, "images: %s does not decode: %s\n", name.c_str(), IMG_GetError());
    }
    return m_entries.emplace(name, result).first->second;
}

SDL_Surface* ImageLibrary::surface(std::string const& name) { return entry(name).surface; }

Opacity ImageLibrary::opacity(std::string const& name) { return entry(name).opacity; }

}
