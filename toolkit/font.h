// A typeface request as the window description names it, and the substitutes a program hands its
// backend for the typefaces it asks for that a machine may lack.
#pragma once

#include <cmath>
#include <string>
#include <vector>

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

// A family asked for by name, drawn with an installed one at a share of the asked size. A stand-in
// that draws wider than the family a window was laid out with is drawn smaller, so its words keep
// to the boxes and the line breaks made for the original; lines still step by the height of the
// asked size. The stand-in may be the asked family itself, only drawn at another size.
struct Substitute {
    std::string asked;
    std::string stand_in;
    double scale { 1.0 };
};

// What a program tells its backend about typefaces: folders of font files to search beside the
// system's (those missing are passed over), and the substitutes.
struct Typefaces {
    std::vector<std::string> folders;
    std::vector<Substitute> substitutes;
};

}
