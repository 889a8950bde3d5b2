// Working images for the asset generator: area-average resampling and alpha thresholding.
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace gelmo_tools {

Canvas::Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0.0f) {}

// Every pixel starts black and transparent; set() is what makes one opaque.
Picture::Picture(int w, int h)
    : width(w), height(h), colour(static_cast<std::size_t>(w) * h), opaque(static_cast<std::size_t>(w) * h, 0) {}

Box visible_bounds(const Canvas& canvas, float min_alpha)
{
    // The box starts inside out, so the first visible pixel sets all four edges. If there is none,
    // x1 stays -1, which is the test for an empty canvas.
    int x0 = canvas.width, y0 = canvas.height, x1 = -1, y1 = -1;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (canvas.at(x, y)[3] > min_alpha) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return {};
    // Both edges are inclusive, hence the added one: columns 3 to 7 are 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

namespace {

// One source column or row and the fraction of a target pixel it fills.
struct Tap {
    int source;
    float weight;
};

// For each of `count` target pixels, the source pixels it covers along one axis and the share of each.
// Target pixel i covers source [origin + (i - offset) * step, origin + (i + 1 - offset) * step).
std::vector<std::vector<Tap>> area_taps(int count, double origin, double offset, double step, int source_size)
{
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With origin 0, offset 0 and step 2.5, target 0 covers 0 to 2.5 and takes sources 0, 1
        // and 2 with weights 0.4, 0.4 and 0.2.
        const double lo = origin + (i - offset) * step;
        const double hi = lo + step;
        for (int s = static_cast<int>(std::floor(lo)); s < static_cast<int>(std::ceil(hi)); ++s) {
            // Parts beyond the source are dropped without rescaling the remaining weights, so they
            // count as transparent and the margins come out empty there.
            if (s < 0 || s >= source_size)
                continue;
            const double overlap = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
            if (overlap > 0)
                taps[static_cast<std::size_t>(i)].push_back({s, static_cast<float>(overlap / step)});
        }
    }
    return taps;
}

} // namespace

// The region must not be empty and the margins must leave a positive span, or the divisions break
// down. The region sets scale and position but does not clip: source pixels just outside it can
// show in the margins.
Canvas fit_square(const Canvas& source, Box region, int side, int margin)
{
    const int span = side - 2 * margin;
    // Source pixels per target pixel, shared by both axes to keep the proportions. A 100 x 50
    // region with side 32 and margin 1 gives span 30 and step 3.33, so it is 15 high with offset_y
    // 8.5.
    const double step = static_cast<double>(std::max(region.width, region.height)) / span;
    const double offset_x = margin + (span - region.width / step) / 2.0;
    const double offset_y = margin + (span - region.height / step) / 2.0;
    const auto taps_x = area_taps(side, region.x, offset_x, step, source.width);
    const auto taps_y = area_taps(side, region.y, offset_y, step, source.height);

    Canvas target(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (const Tap& ty : taps_y[static_cast<std::size_t>(y)]) {
                for (const Tap& tx : taps_x[static_cast<std::size_t>(x)]) {
                    // A target pixel covers a rectangle, so its area share is the product of the
                    // two axis shares. Averaging premultiplied values keeps transparent pixels
                    // from tinting the edges.
                    const float w = tx.weight * ty.weight;
                    const float* p = source.at(tx.source, ty.source);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += w * p[c];
                }
            }
            float* q = target.at(x, y);
            for (int c = 0; c < 4; ++c)
                q[c] = std::clamp(sum[c], 0.0f, 1.0f);
        }
    }
    return target;
}

Picture harden(const Canvas& canvas, float threshold)
{
    Picture picture(canvas.width, canvas.height);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const float* p = canvas.at(x, y);
            // The threshold must be above zero, because the division by alpha below relies on this
            // test to exclude alpha 0.
            if (p[3] < threshold)
                continue;
            auto channel = [&](float v) {
                // Red 0.25 at alpha 0.5 is really 0.5, stored as 128.
                return static_cast<std::uint8_t>(std::lround(std::clamp(v / p[3], 0.0f, 1.0f) * 255.0f));
            };
            picture.set(x, y, {channel(p[0]), channel(p[1]), channel(p[2])});
        }
    }
    return picture;
}

} // namespace gelmo_tools
