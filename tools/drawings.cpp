// Vector drawings made with cairo, and the two pictures computed pixel by pixel.
#include "drawings.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace gelmo_tools {

namespace {

// A cairo image surface and its context, handed back as a working canvas.
class Sketch {
public:
    Sketch(int width, int height)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_cr(cairo_create(m_surface))
    {
        // Round joins and caps hold for every later stroke, as no drawing here sets them again;
        // open strokes such as whiskers and limbs end in half circles.
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    }
    ~Sketch()
    {
        // The context keeps its own reference to the surface, so the pixels are freed only once
        // both calls have been made.
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    // A copy would hold the same two pointers and release them a second time.
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

    cairo_t* cr() const { return m_cr; }

    // Copies the pixels into floats from 0 to 1 in the order red, green, blue, alpha. The colours
    // stay multiplied by alpha: half-covered red, 0x80800000, becomes about 0.5, 0, 0, 0.5.
    Canvas canvas() const
    {
        // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
        cairo_surface_flush(m_surface);
        const int w = cairo_image_surface_get_width(m_surface);
        const int h = cairo_image_surface_get_height(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        Canvas out(w, h);
        for (int y = 0; y < h; ++y) {
            // The stride counts bytes and may exceed four times the width, so the row is found by
            // byte offset before the cast to 32-bit words.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = row[x]; // premultiplied ARGB in native byte order
                float* p = out.at(x, y);
                p[0] = ((v >> 16) & 0xFF) / 255.0f;
                p[1] = ((v >> 8) & 0xFF) / 255.0f;
                p[2] = (v & 0xFF) / 255.0f;
                p[3] = (v >> 24) / 255.0f;
            }
        }
        return out;
    }

private:
    // Must stay declared before m_cr: members are initialised in declaration order, and the
    // context is created from this surface.
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// Takes 0xRRGGBB and an alpha that is not multiplied in beforehand. The colour serves fills and
// strokes alike and stays set until the next call, so a shape with two colours calls this between
// them.
void ink(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// Fills the current path and strokes its outline over it, consuming the path.
void fill_and_outline(cairo_t* cr, std::uint32_t fill, std::uint32_t outline, double width)
{
    ink(cr, fill);
    // A plain fill would clear the path and leave nothing to stroke. The stroke is centred on the
    // path, so an outline of 1.3 covers 0.65 of the fill and reaches 0.65 beyond it.
    cairo_fill_preserve(cr);
    ink(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds the ellipse to the path without painting it. The radii must not be zero, as cairo cannot
// use a scale that has no inverse.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, the arc would be joined by a line to whatever point the path had
    // reached.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The scale is undone before the caller strokes. Points already in the path keep their places,
    // but a pen used under the scale would be stretched into an ellipse too.
    cairo_restore(cr);
}

// Adds four quarter circles, clockwise from the top right; cairo joins each arc to the one before
// with a straight side. The radius should not exceed half the shorter side, or the corners run
// into each other.
void rounded_rectangle(cairo_t* cr, double x, double y, double w, double h, double r)
{
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner)
{
    const double pi = std::numbers::pi;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Ten points lie 36 degrees apart, starting straight up because y grows downwards. Even
        // points use the outer radius and odd ones the inner, so point 0 is at (cx, cy - outer).
        const double a = -pi / 2 + i * pi / 5;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Draws once as given and once mirrored about the vertical line x = axis.
template <typename Draw>
void both_sides(cairo_t* cr, double axis, Draw draw)
{
    // The callback must use up its own path, since saving the context does not save the path.
    // Colour and line width set in this first run remain in force after the function returns.
    draw();
    cairo_save(cr);
    // Together with the flip this maps x to 2 * axis - x: with an axis of 39.5, x 16 lands on 63.
    cairo_translate(cr, 2 * axis, 0);
    cairo_scale(cr, -1, 1);
    draw();
    cairo_restore(cr);
}

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t)
{
    // The subtraction is done in int, so a falling channel works as well as a rising one: 52 to
    // 200 at 0.5 gives 126. t must stay within 0 to 1 for the result to fit a byte.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Rgb mix(Rgb a, Rgb b, double t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)}; }

} // namespace

// Paints from back to front, each part covering the ends of those before it, so the order of the
// blocks matters. The axis is the middle of the 79-pixel width; in shapes drawn without mirroring,
// matching x values add up to 79.
Canvas draw_mascot()
{
    constexpr double axis = 39.5;
    constexpr std::uint32_t outline = 0x2B1B12;
    constexpr std::uint32_t skin = 0xF8D0A8;
    constexpr std::uint32_t hair = 0x33201A;
    constexpr std::uint32_t shirt = 0xFFD42A;
    constexpr std::uint32_t shirt_shade = 0xE9B10C;
    constexpr std::uint32_t dungarees = 0x707F24;
    constexpr std::uint32_t dungarees_shade = 0x56631A;
    constexpr std::uint32_t stitch = 0xA3B24A;
    constexpr std::uint32_t shoe = 0xD8432C;
    constexpr double line = 1.3;

    Sketch sketch(79, 204);
    cairo_t* cr = sketch.cr();

    // Arms (behind the sleeves), hanging a little away from the body, with round hands.
    both_sides(cr, axis, [&] {
        cairo_set_line_width(cr, 10.5);
        ink(cr, outline);
        cairo_move_to(cr, 16, 78);
        cairo_curve_to(cr, 11, 92, 9, 104, 9.5, 117);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 8);
        // The same curve is stroked again, narrower, which leaves a dark rim of (10.5 - 8) / 2 =
        // 1.25 on each side. An open curve has no area whose outline could be stroked instead.
        ink(cr, skin);
        cairo_move_to(cr, 16, 78);
        cairo_curve_to(cr, 11, 92, 9, 104, 9.5, 117);
        cairo_stroke(cr);
        // The hand reaches from y 114.5 to 127.5 and so hides the arm's rounded end at 117.
        ellipse(cr, 9.5, 121, 6, 6.5);
        fill_and_outline(cr, skin, outline, line);
        // The thumb.
        cairo_move_to(cr, 13.5, 117);
        cairo_curve_to(cr, 15.5, 119, 15.5, 122, 14, 124);
        ink(cr, outline);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    });

    // Legs of the dungarees, with turned-up cuffs.
    cairo_move_to(cr, 20, 106);
    // Both legs form one outline, so no seam shows between them; the notch at y 146 parts them.
    cairo_line_to(cr, 59, 106);
    cairo_line_to(cr, 62, 181);
    cairo_line_to(cr, 42.5, 181);
    cairo_line_to(cr, 40.5, 146);
    cairo_line_to(cr, 38.5, 146);
    cairo_line_to(cr, 36.5, 181);
    cairo_line_to(cr, 17, 181);
    cairo_close_path(cr);
    fill_and_outline(cr, dungarees, outline, line);
    both_sides(cr, axis, [&] {
        // The cuff runs from x 16.5 to 37, half a pixel past the leg's lower end on either side.
        cairo_rectangle(cr, 16.5, 172, 20.5, 9);
        fill_and_outline(cr, dungarees_shade, outline, line);
        // The fold of the leg.
        cairo_move_to(cr, 30, 120);
        cairo_curve_to(cr, 31, 135, 31, 150, 30, 165);
        ink(cr, dungarees_shade);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    });

    // Shoes.
    both_sides(cr, axis, [&] {
        cairo_move_to(cr, 36.5, 182);
        cairo_line_to(cr, 36.5, 200);
        // The sole lies at y 203; with half the outline it ends at 203.65, just inside the height
        // of 204.
        cairo_curve_to(cr, 36.5, 202, 35, 203, 33, 203);
        cairo_line_to(cr, 8, 203);
        cairo_curve_to(cr, 4, 203, 3, 199, 5, 195);
        cairo_curve_to(cr, 7, 190, 12, 187, 17, 186);
        cairo_line_to(cr, 18, 182);
        cairo_close_path(cr);
        fill_and_outline(cr, shoe, outline, line);
        cairo_move_to(cr, 5, 199.5);
        cairo_line_to(cr, 36, 199.5);
        ink(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        ellipse(cr, 11, 192, 2.5, 1.6);
        ink(cr, 0xF39A86);
        cairo_fill(cr);
    });

    // The yellow shirt with its short sleeves.
    both_sides(cr, axis, [&] {
        // The sleeve goes over the top of the arm, and the shirt's body, painted next, covers the
        // sleeve's inner edge.
        cairo_move_to(cr, 25, 62);
        cairo_curve_to(cr, 18, 64, 13, 72, 10.5, 82);
        cairo_line_to(cr, 21, 86);
        cairo_line_to(cr, 27, 74);
        cairo_close_path(cr);
        fill_and_outline(cr, shirt, outline, line);
    });
    cairo_move_to(cr, 21, 70);
    cairo_curve_to(cr, 23, 63, 29, 60, 35, 60);
    cairo_line_to(cr, 44, 60);
    cairo_curve_to(cr, 50, 60, 56, 63, 58, 70);
    cairo_line_to(cr, 59.5, 110);
    cairo_line_to(cr, 19.5, 110);
    cairo_close_path(cr);
    fill_and_outline(cr, shirt, outline, line);
    // The collar.
    cairo_move_to(cr, 33, 60.5);
    // The curve dips to about y 65.4, below the neck that is painted later down to 62, so the
    // collar stays visible.
    cairo_curve_to(cr, 34, 67, 45, 67, 46, 60.5);
    ink(cr, shirt_shade);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);

    // The bib and straps of the dungarees, a pocket and two buttons.
    both_sides(cr, axis, [&] {
        // The straps end at y 85, one pixel below the top of the bib, which is painted over them
        // and leaves no gap.
        cairo_move_to(cr, 26.5, 61.5);
        cairo_line_to(cr, 32, 61.5);
        cairo_line_to(cr, 32, 85);
        cairo_line_to(cr, 27, 85);
        cairo_close_path(cr);
        fill_and_outline(cr, dungarees, outline, 1.1);
    });
    cairo_move_to(cr, 26, 84);
    cairo_line_to(cr, 53, 84);
    cairo_line_to(cr, 56, 110);
    cairo_line_to(cr, 23, 110);
    cairo_close_path(cr);
    fill_and_outline(cr, dungarees, outline, line);
    cairo_move_to(cr, 20.2, 109);
    cairo_line_to(cr, 58.8, 109);
    ink(cr, outline);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The pocket spans x 33 to 46, centred on the axis, and is edged in the stitch colour instead
    // of the dark outline.
    rounded_rectangle(cr, 33, 91, 13, 11, 2.5);
    fill_and_outline(cr, dungarees_shade, stitch, 0.9);
    both_sides(cr, axis, [&] {
        ellipse(cr, 29.5, 87.5, 2.4, 2.4);
        fill_and_outline(cr, 0xFFE680, outline, 0.9);
    });

    // Neck, ears and head.
    cairo_rectangle(cr, 34.5, 54, 10, 8);
    // The neck starts at y 54 while the head reaches down to 57, so the head hides its upper edge.
    fill_and_outline(cr, skin, outline, line);
    cairo_move_to(cr, 34.5, 58);
    cairo_curve_to(cr, 37, 61, 42, 61, 44.5, 58);
    ink(cr, 0xE8B088);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    both_sides(cr, axis, [&] {
        // The head's left edge is at 39.5 - 23 = 16.5, the ear's own centre, so the head covers
        // about the inner half of each ear.
        ellipse(cr, 16.5, 37, 5, 6);
        fill_and_outline(cr, skin, outline, line);
    });
    ellipse(cr, axis, 33, 23, 24);
    fill_and_outline(cr, skin, outline, line);

    // Dark hair: a rounded cut with a fringe and a tuft on top.
    cairo_move_to(cr, 15.5, 40);
    // The first two curves go over the crown from left to right; the rest come back along the
    // forehead in scallops. The fringe is uneven, so this path is drawn whole and not mirrored.
    cairo_curve_to(cr, 10, 18, 22, 3, 39.5, 3);
    cairo_curve_to(cr, 57, 3, 69, 18, 63.5, 40);
    cairo_curve_to(cr, 62, 32, 60, 27, 56, 24);
    cairo_curve_to(cr, 53, 29, 49, 28, 47, 22);
    cairo_curve_to(cr, 44, 28, 38, 29, 36, 22);
    cairo_curve_to(cr, 33, 27, 27, 28, 25.5, 22.5);
    cairo_curve_to(cr, 21, 25, 17.5, 31, 15.5, 40);
    cairo_close_path(cr);
    fill_and_outline(cr, hair, outline, line);
    cairo_move_to(cr, 37, 4);
    cairo_curve_to(cr, 38, 0.5, 44, 0, 47, 2.5);
    cairo_curve_to(cr, 44, 2, 42, 3, 42, 6);
    cairo_close_path(cr);
    fill_and_outline(cr, hair, outline, 1.0);
    cairo_move_to(cr, 24, 12);
    cairo_curve_to(cr, 28, 8, 33, 7, 37, 7);
    ink(cr, 0x5A3A2C);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);

    // Face: eyebrows, eyes with a gleam, rosy cheeks, nose and an open smile.
    both_sides(cr, axis, [&] {
        cairo_move_to(cr, 27.5, 31);
        cairo_curve_to(cr, 29.5, 29.5, 32.5, 29.5, 34.5, 31);
        ink(cr, hair);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        ellipse(cr, 31, 37.5, 3.3, 4.3);
        ink(cr, 0x23150E);
        cairo_fill(cr);
        // The gleam is mirrored as well, so it sits on the nose side of both eyes, at x 32.2 and
        // 46.8.
        ellipse(cr, 32.2, 36, 1.3, 1.3);
        ink(cr, 0xFFFFFF);
        cairo_fill(cr);
        ellipse(cr, 25.5, 45.5, 3.6, 2.8);
        // The partial alpha lets the skin show through the cheeks.
        ink(cr, 0xF4908A, 0.75);
        cairo_fill(cr);
    });
    cairo_move_to(cr, 38, 42);
    cairo_curve_to(cr, 38.5, 44, 40.5, 44, 41, 42);
    ink(cr, 0xC98A66);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_move_to(cr, 32.5, 47.5);
    cairo_curve_to(cr, 35, 49, 44, 49, 46.5, 47.5);
    // This curve returns from right to left below the upper lip, so the two enclose the open
    // mouth.
    cairo_curve_to(cr, 45.5, 53.5, 33.5, 53.5, 32.5, 47.5);
    cairo_close_path(cr);
    fill_and_outline(cr, 0xB8342A, outline, 1.0);
    ellipse(cr, axis, 51, 3.2, 1.3);
    ink(cr, 0xF07C78);
    cairo_fill(cr);

    return sketch.canvas();
}

// The figure is mirrored about x 25, not about the middle of the 80-pixel width. Only the tail
// reaches further right, and nothing is painted beyond x 57, so the rest stays transparent.
Canvas draw_kitten()
{
    constexpr std::uint32_t outline = 0x6A3F0E;
    constexpr std::uint32_t fur = 0xFFD23C;
    constexpr std::uint32_t stripe = 0xF0A01A;
    constexpr std::uint32_t cream = 0xFFF2C0;
    constexpr std::uint32_t pink = 0xF78FA0;
    constexpr std::uint32_t bow = 0xE52222;
    constexpr std::uint32_t bow_dark = 0x9E1010;
    constexpr double axis = 25;
    constexpr double line = 1.2;

    Sketch sketch(80, 60);
    cairo_t* cr = sketch.cr();

    // The tail, curling up at the right of the body.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 34, 55);
        cairo_curve_to(cr, 46, 57, 53, 48, 50, 38);
        cairo_curve_to(cr, 48.5, 33, 45, 31, 43, 33);
        // The wide dark pass must come first: the narrower fur pass leaves (6.4 - 4.0) / 2 = 1.2
        // of it on each side, the same as the outline elsewhere.
        ink(cr, pass == 0 ? outline : fur);
        cairo_set_line_width(cr, pass == 0 ? 6.4 : 4.0);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 49.6, 43);
    cairo_line_to(cr, 52.5, 42.5);
    cairo_move_to(cr, 47.8, 50);
    cairo_line_to(cr, 50.5, 51.5);
    ink(cr, stripe);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);

    // The sitting body with its cream chest and the two front paws.
    cairo_move_to(cr, axis, 31);
    // The body is painted after the tail and hides its root at (34, 55).
    cairo_curve_to(cr, 36, 31, 41, 44, 39, 53);
    cairo_curve_to(cr, 38, 58, 33, 58.5, axis, 58.5);
    cairo_curve_to(cr, 17, 58.5, 12, 58, 11, 53);
    cairo_curve_to(cr, 9, 44, 14, 31, axis, 31);
    cairo_close_path(cr);
    fill_and_outline(cr, fur, outline, line);
    ellipse(cr, axis, 45, 6.5, 8.5);
    ink(cr, cream);
    cairo_fill(cr);
    both_sides(cr, axis, [&] {
        cairo_move_to(cr, 13.5, 42);
        cairo_curve_to(cr, 12.5, 47, 14.5, 51, 16, 53);
        ink(cr, stripe);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        // The paws end at 55.5 + 3.3 = 58.8, or 59.4 with half the outline, just inside the height
        // of 60.
        ellipse(cr, 19.5, 55.5, 5, 3.3);
        fill_and_outline(cr, fur, outline, line);
        cairo_move_to(cr, 18, 53.5);
        cairo_line_to(cr, 18, 56.5);
        cairo_move_to(cr, 21, 53.5);
        cairo_line_to(cr, 21, 56.5);
        ink(cr, outline);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    });

    // Ears, then the head over them.
    both_sides(cr, axis, [&] {
        cairo_move_to(cr, 10.5, 17);
        // Both lower corners of the ear, (10.5, 17) and (23, 9), fall inside the head's ellipse,
        // so the head hides the base and only the tip stands out.
        cairo_line_to(cr, 11.5, 1.5);
        cairo_line_to(cr, 23, 9);
        cairo_close_path(cr);
        fill_and_outline(cr, fur, outline, line);
        cairo_move_to(cr, 13, 13);
        cairo_line_to(cr, 13.5, 5);
        cairo_line_to(cr, 19, 9);
        cairo_close_path(cr);
        ink(cr, pink);
        cairo_fill(cr);
    });
    ellipse(cr, axis, 21, 16, 13.5);
    fill_and_outline(cr, fur, outline, line);
    // Forehead stripes and the cream muzzle.
    cairo_move_to(cr, axis, 8.5);
    cairo_line_to(cr, axis, 13);
    cairo_move_to(cr, 21, 9);
    cairo_line_to(cr, 22, 12.5);
    cairo_move_to(cr, 29, 9);
    cairo_line_to(cr, 28, 12.5);
    ink(cr, stripe);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    both_sides(cr, axis, [&] {
        cairo_move_to(cr, 9.5, 18);
        cairo_line_to(cr, 13, 19);
        cairo_move_to(cr, 9.5, 22);
        cairo_line_to(cr, 12.5, 22);
        ink(cr, stripe);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Each half reaches 21.3 + 4.6 = 25.9, past the axis at 25, so the two overlap into one
        // muzzle.
        ellipse(cr, 21.3, 27, 4.6, 3.6);
        ink(cr, cream);
        cairo_fill(cr);
    });

    // Big eyes with a gleam, a pink nose, the mouth and whiskers.
    both_sides(cr, axis, [&] {
        ellipse(cr, 19, 20, 3.2, 3.9);
        ink(cr, 0x2A1A0A);
        cairo_fill(cr);
        ellipse(cr, 20.1, 18.6, 1.25, 1.25);
        ink(cr, 0xFFFFFF);
        cairo_fill(cr);
        // Half the mouth starts on the axis, so its mirror image meets it there; the nose, painted
        // afterwards, covers the join.
        cairo_move_to(cr, axis, 26.5);
        cairo_curve_to(cr, axis, 29, 22, 29.5, 21, 28);
        ink(cr, outline);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_move_to(cr, 16, 25.5);
        cairo_line_to(cr, 3.5, 23);
        cairo_move_to(cr, 16, 27.5);
        cairo_line_to(cr, 4, 29);
        // Only the width changes here: the whiskers keep the outline colour set for the mouth.
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    });
    cairo_move_to(cr, 22.8, 24.2);
    cairo_line_to(cr, 27.2, 24.2);
    cairo_line_to(cr, axis, 26.6);
    cairo_close_path(cr);
    fill_and_outline(cr, pink, 0xC0586A, 0.6);

    // The red bow at the neck.
    both_sides(cr, axis, [&] {
        // Each wing begins and ends at the same point on the axis, where the round knot painted
        // afterwards hides the meeting points.
        cairo_move_to(cr, axis, 35.5);
        cairo_curve_to(cr, 21, 31, 16, 30, 15.5, 33);
        cairo_line_to(cr, 15.5, 38.5);
        cairo_curve_to(cr, 16, 41, 21, 40, axis, 35.5);
        cairo_close_path(cr);
        fill_and_outline(cr, bow, bow_dark, 1.0);
        cairo_move_to(cr, 18, 34);
        cairo_line_to(cr, 18, 37.5);
        ink(cr, 0xFF7A6A);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
    ellipse(cr, axis, 35.5, 2.6, 2.6);
    fill_and_outline(cr, bow, bow_dark, 1.0);

    return sketch.canvas();
}

// Chooses between two fixed layouts; nothing scales with the side. The small one fills 16 pixels
// exactly, as 11.5 + 4 + 0.5 = 16, and the large one reaches x 30, so a side from 17 to 29 would
// cut it off.
Canvas draw_cards(int side, CardInk ink_kind)
{
    const bool colour = ink_kind == CardInk::colour;
    const std::uint32_t face = 0xFFFFFF;
    const std::uint32_t edge = colour ? 0x1C3FA8 : 0x000000;
    const std::uint32_t star_fill = colour ? 0xFFD21E : 0x000000;
    const std::uint32_t star_edge = colour ? 0xB86A00 : 0x000000;

    struct Card {
        // The star has its own centre because its points reach further up than down. In the large
        // layout it spans y 7.7 to about 18.4, whose middle is close to the card's centre at 13.
        double cx, cy, star_x, star_y;
    };
    struct Layout {
        Card cards[2];
        double half_width, half_height, corner, edge_width, star_outer, star_inner, star_edge_width;
    };
    // In pixels: two upright cards, the second overlapping the first's lower right, their edges on whole pixels.
    const Layout large = {{{9.0, 13.0, 9.0, 13.6}, {22.0, 18.0, 22.0, 18.6}}, 7.0, 10.0, 2.5, 2.0, 5.9, 2.5, 1.0};
    // Half-pixel centres suit the one-pixel edge: 4.5 - 4 = 0.5, so the stroke covers x 0 to 1
    // exactly. The first star is shifted left by 0.5, away from the second card, whose edge starts
    // at x 7.
    const Layout small = {{{4.5, 6.0, 4.0, 6.2}, {11.5, 10.0, 11.5, 10.2}}, 4.0, 5.5, 1.0, 1.0, 3.3, 1.45, 0.7};
    const Layout& layout = side <= 16 ? small : large;

    Sketch sketch(side, side);
    cairo_t* cr = sketch.cr();
    if (!colour)
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); // two colours leave no room for smoothed edges
    // Array order is painting order, so the second card covers part of the first.
    for (const Card& card : layout.cards) {
        rounded_rectangle(cr, card.cx - layout.half_width, card.cy - layout.half_height, 2 * layout.half_width,
            2 * layout.half_height, layout.corner);
        fill_and_outline(cr, face, edge, layout.edge_width);
        star(cr, card.star_x, card.star_y, layout.star_outer, layout.star_inner);
        // Without colour, fill and edge are both black, and the thin stroke only thickens the star
        // a little.
        fill_and_outline(cr, star_fill, star_edge, colour ? layout.star_edge_width : 0.5);
    }
    return sketch.canvas();
}

Picture draw_background()
{
    constexpr int width = 673;
    constexpr int height = 472;
    constexpr Rgb mid_blue{52, 110, 206};
    constexpr Rgb pale_blue{200, 226, 252};
    constexpr Rgb dark_blue{16, 36, 110};
    constexpr Rgb white{255, 255, 255};
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Averages the two positions, so the blend runs diagonally from 0 at the top left to 1
            // at the bottom right. The bottom left corner gets 0.5, which is the colour 126, 168,
            // 229.
            const double t = (static_cast<double>(x) / (width - 1) + static_cast<double>(y) / (height - 1)) / 2.0;
            // The distance to the nearest edge, 0 on the border itself. Only distances 2 and 4 are
            // recoloured, so the gradient shows between the dark and the white frame line.
            const int ring = std::min(std::min(x, width - 1 - x), std::min(y, height - 1 - y));
            Rgb c = mix(mid_blue, pale_blue, t);
            if (ring == 2)
                c = dark_blue;
            else if (ring == 4)
                c = white;
            picture.set(x, y, c);
        }
    }
    return picture;
}

Picture draw_bar()
{
    constexpr Rgb light_blue{176, 214, 255};
    constexpr Rgb dark_blue{18, 52, 150};
    Picture picture(188, 5);
    // Each row has a single colour, with t running 0, 0.25, 0.5, 0.75, 1 down the five rows. The
    // 1.0 in the divisor keeps the division from being done in integers, and the height must be
    // more than one.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.set(x, y, mix(light_blue, dark_blue, y / (picture.height - 1.0)));
    return picture;
}

} // namespace gelmo_tools
