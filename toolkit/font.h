// A typeface request as the window description names it.
#pragma once

#include <cmath>
#include <string>

namespace toolkit {

enum class Weight { Regular, Bold };

struct Font {
    std::string family { "Tahoma" };
    double size_pt { 8.25 };
    Weight weight { Weight::Regular };

    // The em height in pixels at 96 dots an inch: 12 pt is 16 px, 27.75 pt is 37 px.
    int em_pixels() const { return static_cast<int>(std::lround(size_pt * 96.0 / 72.0)); }
    bool operator==(Font const&) const = default;
};

}
