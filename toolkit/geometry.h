// Places and sizes in twips, the unit the window description is written in.
#pragma once

#include <cmath>

namespace toolkit {

// Converts between twips and pixels and does the rectangle arithmetic behind hit testing and
// damage. Form finds the control under a point with contains and clips repaint areas with
// intersected.
inline constexpr int twips_per_pixel = 15;

// A twip position or length to the nearest whole pixel.
inline int to_pixels(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }
inline constexpr double to_twips(double pixels) { return pixels * twips_per_pixel; }

struct Point {
    double x { 0 };
    double y { 0 };
};

struct Rect {
    double left { 0 };
    double top { 0 };
    double width { 0 };
    double height { 0 };

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    Point centre() const { return { left + width / 2, top + height / 2 }; }
    // Left and top edges are inside, right and bottom outside, so a point on the edge shared by
    // two touching rectangles belongs to just one.
    bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    Rect intersected(Rect const& other) const;
    bool is_empty() const { return width <= 0 || height <= 0; }
};

inline Rect Rect::intersected(Rect const& other) const
{
    double l = std::fmax(left, other.left);
    double t = std::fmax(top, other.top);
    double r = std::fmin(right(), other.right());
    double b = std::fmin(bottom(), other.bottom());
    // Rectangles that only touch count as apart: spans 0 to 10 and 10 to 20 give l = r = 10, hence
    // the zero Rect.
    if (r <= l || b <= t)
        return {};
    return { l, t, r - l, b - t };
}

}
