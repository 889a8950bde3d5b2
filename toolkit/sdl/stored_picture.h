// The form a picture is built into the program in: decoded at build time, so that no image decoder
// loads when the game runs. Written by the build's decoding tool, read by the image library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace toolkit::sdl {

// Its pixels row by row without padding, each a 32-bit word 0xAARRGGBB in the machine's byte
// order (SDL's ARGB8888, the window surface's own layout) with alpha 0 where the picture is
// transparent; then three 32-bit words: the width, the height, and 1 when every pixel is opaque.
// The pixels come first so that a picture starting on a page boundary fills whole pages.
struct StoredPicture {
    int width { 0 };
    int height { 0 };
    bool opaque { true };
    std::span<const unsigned char> pixels; // width * height * 4 bytes

    static constexpr std::size_t trailer_bytes = 3 * sizeof(std::uint32_t);

    static std::vector<unsigned char> store(int width, int height, std::span<const std::uint32_t> argb)
    {
        bool opaque = true;
        for (std::uint32_t pixel : argb)
            opaque = opaque && pixel >> 24 == 0xFF;
        std::uint32_t const trailer[3] { std::uint32_t(width), std::uint32_t(height), opaque ? 1u : 0u };
        auto const* pixels = reinterpret_cast<unsigned char const*>(argb.data());
        auto const* words = reinterpret_cast<unsigned char const*>(trailer);
        std::vector<unsigned char> out(pixels, pixels + argb.size_bytes());
        out.insert(out.end(), words, words + trailer_bytes);
        return out;
    }

    // The picture the bytes hold; none when they are not a stored picture.
    static std::optional<StoredPicture> read(std::span<const unsigned char> bytes)
    {
        if (bytes.size() < trailer_bytes)
            return {};
        std::uint32_t trailer[3];
        std::memcpy(trailer, bytes.data() + bytes.size() - trailer_bytes, trailer_bytes);
        std::size_t const pixel_bytes = bytes.size() - trailer_bytes;
        if (trailer[0] == 0 || trailer[1] == 0 || trailer[2] > 1 || std::size_t(trailer[0]) * trailer[1] * 4 != pixel_bytes)
            return {};
        return StoredPicture { int(trailer[0]), int(trailer[1]), trailer[2] == 1, bytes.first(pixel_bytes) };
    }
};

}
