// Decoding of the pictures through SDL2_image, with transparency as alpha.
#include "tools/picture_decoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace tools {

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

}

std::optional<DecodedPicture> decode_picture(std::span<const unsigned char> bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return {};
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded)
        return {};
    std::vector<bool> const keyed = colour_key_mask(decoded);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb)
        return {};
    DecodedPicture picture { argb->w, argb->h, std::vector<std::uint32_t>(std::size_t(argb->w) * std::size_t(argb->h)) };
    for (int y = 0; y < argb->h; ++y) {
        std::uint32_t* row = picture.argb.data() + std::size_t(y) * argb->w;
        std::memcpy(row, static_cast<Uint8 const*>(argb->pixels) + y * argb->pitch, std::size_t(argb->w) * 4);
        for (int x = 0; x < argb->w; ++x) {
            if (!keyed.empty() && keyed[std::size_t(y) * argb->w + x])
                row[x] &= 0x00FFFFFF;
        }
    }
    SDL_FreeSurface(argb);
    return picture;
}

}
