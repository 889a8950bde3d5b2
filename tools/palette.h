// Colour reduction for the asset generator: adaptive palettes (median cut refined by k-means) and palette mapping.
#pragma once

#include "raster.h"

#include <cstdint>
#include <vector>

namespace gelmo_tools {

// A picture as palette indices; transparent pixels keep the index the caller chose for them.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> index;
    std::vector<std::uint8_t> opaque;
};

enum class Reserved {
    // The reserved entry is also a colour the opaque pixels may use (black in an icon).
    usable,
    // The reserved entry only marks transparency (a GIF's transparent colour).
    transparency_only,
};

// A palette of exactly `size` entries: entry 0 is `reserved`, the others are chosen for the picture's opaque
// pixels, and unused entries repeat `filler`. No chosen entry equals `reserved` when it is transparency_only.
std::vector<Rgb> adaptive_palette(const Picture& picture, int size, Rgb reserved, Reserved use, Rgb filler);

// Each opaque pixel takes the nearest palette entry (entry 0 only if `use` is usable); transparent pixels take 0.
IndexedPicture map_to_palette(const Picture& picture, const std::vector<Rgb>& palette, Reserved use);

} // namespace gelmo_tools
