// Decoding of the ICO, BMP and GIF pictures through SDL2_image, as the build does it before it
// builds them into the program: the image SDL_image picks, with transparency as alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tools {

struct DecodedPicture {
    int width { 0 };
    int height { 0 };
    // Row by row, 0xAARRGGBB; an icon's mask and a GIF's transparent colour are alpha 0.
    std::vector<std::uint32_t> argb;
};

// None when the bytes do not decode; SDL_GetError() then says why.
std::optional<DecodedPicture> decode_picture(std::span<const unsigned char> bytes);

}
