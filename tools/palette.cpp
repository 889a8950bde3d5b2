// Colour reduction: median cut over the opaque pixels' colours, a few k-means rounds, nearest-entry mapping.
#include "palette.h"

#include <algorithm>
#include <array>
#include <map>

namespace gelmo_tools {

namespace {

// Weights of a squared distance that follows the eye's sensitivity better than plain RGB.
constexpr std::array<double, 3> channel_weight = {2.0, 4.0, 3.0};

// One distinct colour and the number of opaque pixels that have it. Working on counted colours
// instead of pixels keeps the loops short, while the count still lets common colours pull harder.
struct Sample {
    std::array<double, 3> value;
    double count;
};

// The result stays squared, so it is good for comparing distances only. A difference of 10 costs
// 200 in red, 400 in green and 300 in blue.
double distance(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    double d = 0;
    for (int c = 0; c < 3; ++c)
        d += channel_weight[c] * (a[c] - b[c]) * (a[c] - b[c]);
    return d;
}

std::array<double, 3> as_vector(Rgb c) { return {double(c.r), double(c.g), double(c.b)}; }

Rgb as_rgb(const std::array<double, 3>& v)
{
    // Adding 0.5 before the truncating cast rounds to nearest, so 127.6 becomes 128. The clamp
    // keeps 255 + 0.5 from leaving the byte range.
    auto channel = [](double x) { return static_cast<std::uint8_t>(std::clamp(x + 0.5, 0.0, 255.0)); };
    return {channel(v[0]), channel(v[1]), channel(v[2])};
}

// A box of colours for the median cut. It must hold at least one sample, because mean() divides by
// the total count.
struct Cell {
    std::vector<Sample> samples;

    std::array<double, 3> mean() const
    {
        std::array<double, 3> sum = {0, 0, 0};
        double n = 0;
        for (const Sample& s : samples) {
            for (int c = 0; c < 3; ++c)
                sum[c] += s.value[c] * s.count;
            n += s.count;
        }
        for (double& v : sum)
            v /= n;
        return sum;
    }

    // The weighted squared error of each channel around the mean.
    std::array<double, 3> spread() const
    {
        const auto m = mean();
        std::array<double, 3> e = {0, 0, 0};
        for (const Sample& s : samples)
            for (int c = 0; c < 3; ++c)
                e[c] += channel_weight[c] * s.count * (s.value[c] - m[c]) * (s.value[c] - m[c]);
        return e;
    }
};

// Returns one mean per cell, and fewer than `wanted` when no cell can be split further. The
// samples must not be empty; each split leaves both halves with at least one.
std::vector<std::array<double, 3>> median_cut(std::vector<Sample> samples, std::size_t wanted)
{
    std::vector<Cell> cells{Cell{std::move(samples)}};
    while (cells.size() < wanted) {
        // Split the cell with the largest error, along its widest channel, at the weighted median.
        std::size_t best = cells.size();
        // Starting at zero with a strict comparison means only a cell with a real error is chosen.
        // If none is found, `best` still equals cells.size() and the splitting ends.
        double best_error = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].samples.size() < 2)
                continue;
            const auto e = cells[i].spread();
            const double total = e[0] + e[1] + e[2];
            if (total > best_error) {
                best_error = total;
                best = i;
            }
        }
        if (best == cells.size())
            break;
        // The spread already includes the channel weights, so the channel picked is the one that
        // matters most to distance(), not simply the one with the largest raw range.
        const auto e = cells[best].spread();
        const int channel = static_cast<int>(std::max_element(e.begin(), e.end()) - e.begin());
        auto& s = cells[best].samples;
        std::stable_sort(s.begin(), s.end(), [&](const Sample& a, const Sample& b) { return a.value[channel] < b.value[channel]; });
        double total = 0;
        for (const Sample& x : s)
            total += x.count;
        double running = 0;
        std::size_t cut = 1;
        // Stopping one short of the end leaves the upper half at least one sample. Counts 5, 1, 1
        // have a half of 3.5 and are cut after the first; counts 1, 1, 6 never reach their half of
        // 4 in the loop and are cut after the second.
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            running += s[i].count;
            cut = i + 1;
            if (running >= total / 2)
                break;
        }
        Cell upper{std::vector<Sample>(s.begin() + static_cast<std::ptrdiff_t>(cut), s.end())};
        s.resize(cut);
        // This comes last because growing `cells` may move its elements and leave the reference
        // `s` dangling.
        cells.push_back(std::move(upper));
    }
    std::vector<std::array<double, 3>> centres;
    for (const Cell& cell : cells)
        centres.push_back(cell.mean());
    return centres;
}

// Lloyd rounds: move each centre to the mean of the samples nearest to it. A fixed centre (the usable reserved
// colour) attracts samples but does not move.
void refine(const std::vector<Sample>& samples, std::vector<std::array<double, 3>>& centres, const std::array<double, 3>* fixed)
{
    for (int round = 0; round < 12; ++round) {
        std::vector<std::array<double, 3>> sum(centres.size(), {0, 0, 0});
        std::vector<double> weight(centres.size(), 0);
        for (const Sample& s : samples) {
            // An index of centres.size() stands for the fixed centre. It wins ties, since a
            // movable centre must be strictly nearer.
            std::size_t nearest = centres.size();
            double best = fixed ? distance(s.value, *fixed) : 1e300;
            for (std::size_t i = 0; i < centres.size(); ++i) {
                const double d = distance(s.value, centres[i]);
                if (d < best) {
                    best = d;
                    nearest = i;
                }
            }
            // These samples will be served by the reserved entry, so they must not drag a movable
            // centre towards it.
            if (nearest == centres.size())
                continue;
            for (int c = 0; c < 3; ++c)
                sum[nearest][c] += s.value[c] * s.count;
            weight[nearest] += s.count;
        }
        // Centres move only after all samples are assigned, so every sample in a round is measured
        // against the same positions. A centre that attracted nothing stays where it is, which
        // also avoids dividing by zero.
        for (std::size_t i = 0; i < centres.size(); ++i)
            if (weight[i] > 0)
                for (int c = 0; c < 3; ++c)
                    centres[i][c] = sum[i][c] / weight[i];
    }
}

} // namespace

std::vector<Rgb> adaptive_palette(const Picture& picture, int size, Rgb reserved, Reserved use, Rgb filler)
{
    // The ordered map makes the colour order, and with it the palette, independent of where the
    // pixels lie.
    std::map<Rgb, double> histogram;
    for (std::size_t i = 0; i < picture.colour.size(); ++i)
        if (picture.opaque[i])
            histogram[picture.colour[i]] += 1;
    // Entry 0 already supplies this colour exactly, so it should not use up a free entry.
    if (use == Reserved::usable)
        histogram.erase(reserved);

    const std::size_t free_entries = static_cast<std::size_t>(size - 1);
    std::vector<Rgb> chosen;
    // When the colours fit they are kept exactly; with size 16, up to 15 colours besides the
    // reserved one pass unchanged.
    if (histogram.size() <= free_entries) {
        for (const auto& [colour, count] : histogram)
            chosen.push_back(colour);
    } else {
        std::vector<Sample> samples;
        for (const auto& [colour, count] : histogram)
            samples.push_back({as_vector(colour), count});
        auto centres = median_cut(samples, free_entries);
        const auto fixed = as_vector(reserved);
        refine(samples, centres, use == Reserved::usable ? &fixed : nullptr);
        for (const auto& c : centres)
            chosen.push_back(as_rgb(c));
        // Different centres can round to the same colour. Sorting brings them together, as
        // std::unique removes only neighbouring duplicates.
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    }

    std::vector<Rgb> palette{reserved};
    for (Rgb c : chosen) {
        // One step of blue keeps a visible colour apart from the transparent one: 255, 0, 255
        // becomes 255, 0, 254, and black becomes 0, 0, 1 because blue cannot go below zero.
        if (use == Reserved::transparency_only && c == reserved)
            c.b = static_cast<std::uint8_t>(c.b == 0 ? 1 : c.b - 1);
        palette.push_back(c);
    }
    palette.resize(static_cast<std::size_t>(size), filler);
    return palette;
}

// Indices are stored as bytes, so the palette may have at most 256 entries.
IndexedPicture map_to_palette(const Picture& picture, const std::vector<Rgb>& palette, Reserved use)
{
    IndexedPicture out{picture.width, picture.height, palette, std::vector<std::uint8_t>(picture.colour.size(), 0), picture.opaque};
    const std::size_t first = use == Reserved::usable ? 0 : 1;
    // Each distinct colour is searched for once; later pixels of that colour reuse the answer.
    std::map<Rgb, std::uint8_t> memo;
    for (std::size_t i = 0; i < picture.colour.size(); ++i) {
        if (!picture.opaque[i])
            continue;
        const Rgb c = picture.colour[i];
        auto found = memo.find(c);
        if (found == memo.end()) {
            std::size_t nearest = first;
            double best = 1e300;
            // The strict comparison below gives ties to the lowest index, so padding that repeats
            // an earlier candidate is not picked.
            for (std::size_t p = first; p < palette.size(); ++p) {
                const double d = distance(as_vector(c), as_vector(palette[p]));
                if (d < best) {
                    best = d;
                    nearest = p;
                }
            }
            found = memo.emplace(c, static_cast<std::uint8_t>(nearest)).first;
        }
        out.index[i] = found->second;
    }
    return out;
}

} // namespace gelmo_tools
