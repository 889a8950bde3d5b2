// Working images for the asset generator: premultiplied RGBA canvases, area-average fitting, hard-edged pictures.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace gelmo_tools {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    auto operator<=>(const Rgb&) const = default;
};

// A working image: four floats a pixel, red, green and blue premultiplied by alpha, all in [0, 1].
struct Canvas {
    Canvas(int width, int height);
    float* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const float* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }

    int width;
    int height;
    std::vector<float> rgba;
};

// A finished picture as the file formats store it: every pixel is either opaque or transparent.
// Transparent pixels hold black.
struct Picture {
    Picture(int width, int height);
    bool is_opaque(int x, int y) const { return opaque[static_cast<std::size_t>(y) * width + x] != 0; }
    Rgb colour_at(int x, int y) const { return colour[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, Rgb c) { colour[static_cast<std::size_t>(y) * width + x] = c; opaque[static_cast<std::size_t>(y) * width + x] = 1; }

    int width;
    int height;
    std::vector<Rgb> colour;
    std::vector<std::uint8_t> opaque;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The smallest box holding every pixel whose alpha exceeds min_alpha; an empty box for an empty canvas.
Box visible_bounds(const Canvas& canvas, float min_alpha);

// Scales `region` of `source` so that its longer side spans side - 2 * margin pixels, centred in a
// side x side canvas. Each target pixel is the exact area average of the source pixels it covers.
Canvas fit_square(const Canvas& source, Box region, int side, int margin);

// Opaque where alpha >= threshold, with the colour taken back out of premultiplication; transparent elsewhere.
Picture harden(const Canvas& canvas, float threshold);

} // namespace gelmo_tools
