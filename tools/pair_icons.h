// The sixty pair pictures: which emoji each pair shows and the images its icon stores.
#pragma once

#include "emoji.h"
#include "formats.h"

#include <string_view>
#include <vector>

namespace gelmo_tools {

struct PairIcon {
    int pair;
    char32_t emoji;
    std::string_view what;
    int bits;               // 24, 8 or 4, the same for every image of the icon
    std::vector<int> sides; // the images in directory order; 16 x 16 first where there are several
};

const std::vector<PairIcon>& pair_icons();

// The icon's images, each drawn afresh from the emoji at its own size and reduced to the icon's depth.
std::vector<IconImage> render_pair_icon(const EmojiFont& font, const PairIcon& icon);

} // namespace gelmo_tools
