// File formats written by the asset generator: Windows icons (ICO), 24-bit bitmaps (BMP) and GIF89a.
#pragma once

#include "palette.h"
#include "raster.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace gelmo_tools {

using Bytes = std::vector<std::uint8_t>;

// One image of an icon: a colour bitmap of 1, 4, 8 or 24 bits a pixel and a transparency mask.
struct IconImage {
    int width = 0;
    int height = 0;
    int bits = 24;
    std::vector<Rgb> palette;         // 1 << bits entries when bits <= 8, empty for 24 bits
    std::vector<std::uint8_t> index;  // palette indices when bits <= 8
    std::vector<Rgb> colour;          // colours when bits == 24
    std::vector<std::uint8_t> opaque; // 0 where the mask makes the pixel transparent
};

IconImage true_colour_image(const Picture& picture);
IconImage palette_image(const IndexedPicture& picture, int bits);

// The picture kept at 24 bits, or reduced to 16 or 256 colours with an adaptive palette whose entry 0 is black.
IconImage icon_image(const Picture& picture, int bits);

// An icon file: the directory in the order given, then each image as an uncompressed DIB (BITMAPINFOHEADER with
// doubled height, colour rows bottom-up, then the 1-bit AND mask); transparent pixels hold colour 0.
Bytes encode_ico(const std::vector<IconImage>& images);

// A 24-bit uncompressed bottom-up BMP of every pixel's colour (the mask is not stored).
Bytes encode_bmp(const Picture& picture);

// A GIF89a of one frame with a 256-entry global colour table; `transparent` names the transparent index.
Bytes encode_gif(const IndexedPicture& picture, std::uint8_t transparent);

void write_file(const std::filesystem::path& path, const Bytes& bytes);

} // namespace gelmo_tools
