// The committed pictures in assets/: formats, sizes, colour depths and transparency, read from the bytes on disk
// and through SDL_image, which the build decodes them with, and as the program holds them.
#include "app/embedded.h"
#include "game/board.h"
#include "toolkit/geometry.h"
#include "toolkit/sdl/stored_picture.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Chooses which header checks check_file runs, and whether the shown image has to be picked from
// several.
enum class Format {
    icon,
    bitmap,
    gif,
};

// One stored image: its size and its bits a pixel (a GIF's 256-colour table counts as 8).
struct Stored {
    int width;
    int height;
    int bits;
};

// What one file must contain. The order of the images matters, because check_icon compares them
// with the icon directory position by position; a bitmap or GIF has exactly one.
struct Expected {
    std::string file;
    Format format;
    std::vector<Stored> images;
};

Stored square(int side, int bits) { return {side, side, bits}; }

// Every file the game embeds, with the images each stores, in the order stored. A pair's icon is
// named and sized by the board table: the image its tiles show comes first, at the tiles' size.
const std::vector<Expected>& expected_files()
{
    // The colour depth of each pair's icon, pair 1 first, shared by all its images.
    static const int depths[game::pair_count] = {
        24, 24, 8, 24, 24, 24, 8, 8, 8, 8,
        8, 8, 4, 24, 8, 8, 8, 8, 24, 24,
        24, 24, 8, 8, 24, 4, 24, 8, 24, 24,
        4, 24, 8, 8, 8, 8, 8, 24, 4, 8,
        24, 4, 4, 24, 24, 8, 24, 24, 8, 24,
        24, 24, 8, 24, 8, 24, 24, 24, 8, 24,
    };
    // The icons that store larger images after the one their tiles show.
    static const std::map<int, std::vector<int>> larger_images = {{2, {32, 48}}, {3, {32}}, {10, {32, 48}}};
    // Built once, on the first call, and shared by reference afterwards. The pairs go in first, in
    // board order, so index i here matches game::pairs[i]; shown_pair_images relies on that, and
    // new files therefore belong after the loop.
    static const std::vector<Expected> files = [] {
        std::vector<Expected> all;
        for (const game::Pair& pair : game::pairs) {
            // Pair numbers start at 1 and the table at 0.
            const int bits = depths[pair.number - 1];
            // The board keeps tile sizes in twips while the files are measured in pixels, hence
            // the division.
            Expected e{pair.image(), Format::icon, {square(pair.size / toolkit::twips_per_pixel, bits)}};
            if (auto larger = larger_images.find(pair.number); larger != larger_images.end())
                for (int side : larger->second)
                    e.images.push_back(square(side, bits));
            all.push_back(e);
        }
        // The one icon with mixed depths. Its colour counts are 2, 16 and 16, so shown_image picks
        // the second image, the 32 x 32 one with 4 bits.
        all.push_back({"program.ico", Format::icon, {square(32, 1), square(32, 4), square(16, 4)}});
        all.push_back({"background.bmp", Format::bitmap, {{673, 472, 24}}});
        all.push_back({"bar.bmp", Format::bitmap, {{188, 5, 24}}});
        all.push_back({"mascot.gif", Format::gif, {{79, 204, 8}}});
        all.push_back({"prize.gif", Format::gif, {{80, 60, 8}}});
        return all;
    }();
    return files;
}

std::filesystem::path assets_dir() { return GELMO_ASSETS_DIR; }

// A file that cannot be opened gives an empty vector, not an error, so check_file tests for
// emptiness first.
Bytes read_bytes(const std::string& file)
{
    std::ifstream in(assets_dir() / file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The fields of these formats are little-endian: the bytes 28 00 in hex read as 40. Going through
// at() makes a truncated file throw instead of reading past the end.
unsigned u16(const Bytes& b, std::size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | (static_cast<std::uint32_t>(u16(b, at + 2)) << 16); }
// Bitmap dimensions are signed; a negative height would mean rows stored top-down.
std::int32_t s32(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

// Straight RGBA, top row first; a pixel the mask makes transparent is 0, 0, 0, 0.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Does no range check. In a picture 16 wide, pixel (3, 2) starts at byte (2 x 16 + 3) x 4 =
    // 140.
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// One 16-byte record of the icon directory. The size and offset are in bytes, the offset counted
// from the start of the file.
struct IconEntry {
    int width;
    int height;
    int colour_count;
    int planes;
    int bits;
    std::uint32_t size;
    std::uint32_t offset;
};

std::vector<IconEntry> icon_directory(const Bytes& b)
{
    std::vector<IconEntry> entries;
    const unsigned count = u16(b, 4);
    for (unsigned i = 0; i < count; ++i) {
        // The records follow a 6-byte header, so the third one, i = 2, starts at 38.
        const std::size_t at = 6 + 16 * i;
        // Width and height are single bytes that cannot hold 256, so the format stores that size
        // as 0. The byte at offset 3 is reserved and is skipped.
        entries.push_back({b.at(at) == 0 ? 256 : b.at(at), b.at(at + 1) == 0 ? 256 : b.at(at + 1), b.at(at + 2),
            static_cast<int>(u16(b, at + 4)), static_cast<int>(u16(b, at + 6)), u32(b, at + 8), u32(b, at + 12)});
    }
    return entries;
}

// Checks one icon image's DIB against what is expected of it and decodes it; failures name `what`.
Pixels check_and_decode_dib(const Bytes& b, const IconEntry& entry, const Stored& expected, const std::string& what)
{
    Pixels out;
    const std::size_t at = entry.offset;
    // Comes before any header field is read. The empty result tells the callers that nothing was
    // decoded.
    if (at + 40 > b.size() || entry.offset + entry.size > b.size()) {
        ADD_FAILURE() << what << ": image data lies beyond the end of the file";
        return out;
    }
    EXPECT_EQ(u32(b, at), 40u) << what << ": not a BITMAPINFOHEADER";
    EXPECT_EQ(s32(b, at + 4), expected.width) << what;
    EXPECT_EQ(s32(b, at + 8), 2 * expected.height) << what << ": the height must be doubled (colour bitmap and mask)";
    EXPECT_EQ(u16(b, at + 12), 1u) << what;
    EXPECT_EQ(static_cast<int>(u16(b, at + 14)), expected.bits) << what << ": biBitCount";
    EXPECT_EQ(u32(b, at + 16), 0u) << what << ": must be uncompressed (BI_RGB), not PNG";
    const int bits = u16(b, at + 14);
    const std::uint32_t used = u32(b, at + 32);
    // A count of 0 in the header means a full colour table for 8 bits or fewer, so 4 bits give 16
    // entries. The next check accepts nothing but a full table, or none at all for 24 bits.
    const std::size_t palette = bits <= 8 ? (used != 0 ? used : 1u << bits) : used;
    EXPECT_EQ(palette, bits <= 8 ? std::size_t{1} << bits : 0) << what << ": palette entries";

    // The layout is worked out from the expected size, not the stored one; a header that disagrees
    // has already been reported above.
    const int w = expected.width, h = expected.height;
    // Rows are padded to whole groups of 4 bytes. At 16 pixels wide, 24-bit colour takes 48 bytes
    // a row and the mask, 2 bytes of bits, takes 4.
    const std::size_t colour_row = static_cast<std::size_t>((w * bits + 31) / 32 * 4);
    const std::size_t mask_row = static_cast<std::size_t>((w + 31) / 32 * 4);
    // The parts follow one another: 40-byte header, colour table at 4 bytes an entry, colour rows,
    // mask rows. A 16 x 16 image at 24 bits comes to 40 + 0 + 768 + 64 = 872 bytes.
    const std::size_t colours_at = at + 40 + 4 * palette;
    const std::size_t mask_at = colours_at + colour_row * h;
    EXPECT_EQ(mask_at + mask_row * h - at, entry.size) << what << ": the directory's byte count does not match the DIB";
    // The loops below index rows without bounds checks and can unpack no other depths, so both
    // conditions have to stop here.
    if (mask_at + mask_row * h > b.size() || (bits != 1 && bits != 4 && bits != 8 && bits != 24)) {
        ADD_FAILURE() << what << ": cannot decode";
        return out;
    }

    out.width = w;
    out.height = h;
    // Filled with zeros in advance, so a transparent pixel needs no writing.
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    int black_under_mask = 0, masked = 0;
    for (int y = 0; y < h; ++y) {
        const std::size_t row = colours_at + colour_row * (h - 1 - y); // rows are stored bottom-up
        const std::size_t mrow = mask_at + mask_row * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            std::uint8_t r, g, bl;
            if (bits == 24) {
                // Colours are stored blue first, both here and in the colour table.
                bl = b[row + 3 * x];
                g = b[row + 3 * x + 1];
                r = b[row + 3 * x + 2];
            } else {
                const int bit = x * bits;
                // Pixels are packed from the high bits down. With 4 bits, x = 3 gives bit 12: byte
                // 1, shifted by 8 - 4 - 4 = 0, which is its low half; x = 2 takes the high half of
                // the same byte.
                const unsigned index = (b[row + bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                const std::size_t entry_at = at + 40 + 4 * index;
                bl = b[entry_at];
                g = b[entry_at + 1];
                r = b[entry_at + 2];
            }
            // The mask holds one bit a pixel, the leftmost in the highest bit, and 1 means
            // transparent.
            const bool transparent = (b[mrow + x / 8] >> (7 - x % 8)) & 1;
            std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            if (transparent) {
                ++masked;
                // Classic icon drawing combines the colour bitmap with the screen by XOR where the
                // mask is set, so anything but black there would tint the background.
                black_under_mask += r == 0 && g == 0 && bl == 0;
                continue;
            }
            p[0] = r;
            p[1] = g;
            p[2] = bl;
            p[3] = 255;
        }
    }
    EXPECT_GT(masked, 0) << what << ": has no transparent pixel";
    EXPECT_LT(masked, w * h) << what << ": has no opaque pixel";
    EXPECT_EQ(black_under_mask, masked) << what << ": transparent pixels must be black in the colour bitmap";
    return out;
}

struct SurfaceFree {
    // The deleter that lets unique_ptr own a surface, so the early returns in decode_with_sdl free
    // what was loaded.
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The file decoded by SDL_image, as the game decodes it, converted to straight RGBA.
Pixels decode_with_sdl(const Bytes& b, const std::string& what, bool* had_colour_key = nullptr)
{
    Pixels out;
    // The final 1 hands the stream to SDL_image, which closes it even when loading fails. The
    // stream reads from b directly and makes no copy.
    Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), 1));
    if (!loaded) {
        ADD_FAILURE() << what << ": SDL_image cannot read it: " << IMG_GetError();
        return out;
    }
    // Asked of the surface as loaded, because the conversion below turns a colour key into alpha.
    if (had_colour_key) {
        Uint32 key = 0;
        *had_colour_key = SDL_GetColorKey(loaded.get(), &key) == 0;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is the layout
    // Pixels uses.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        ADD_FAILURE() << what << ": cannot convert: " << SDL_GetError();
        return out;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        // Copied row by row because a surface's pitch may be larger than the width times 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + out.width * 4, &out.rgba[static_cast<std::size_t>(y) * out.width * 4]);
    }
    return out;
}

// The image SDL_image's icon loader shows: the one with most colours, the first among equals.
std::size_t shown_image(const std::vector<Stored>& images)
{
    std::size_t best = 0;
    // Depths of 8 bits and above count as equal, at 256. Together with the strict comparison
    // below, the first image wins a tie, so an icon whose images share one depth shows its first.
    auto colours = [](int bits) { return bits >= 8 ? 256 : 1 << bits; };
    for (std::size_t i = 1; i < images.size(); ++i)
        if (colours(images[i].bits) > colours(images[best].bits))
            best = i;
    return best;
}

// Checks an icon file against its entry and returns its images decoded from the DIBs.
std::vector<Pixels> check_icon(const Bytes& b, const Expected& e)
{
    std::vector<Pixels> decoded;
    if (b.size() < 6) {
        ADD_FAILURE() << e.file << ": too short";
        return decoded;
    }
    EXPECT_EQ(u16(b, 0), 0u) << e.file;
    EXPECT_EQ(u16(b, 2), 1u) << e.file << ": not an icon";
    EXPECT_EQ(u16(b, 4), e.images.size()) << e.file << ": image count";
    const auto entries = icon_directory(b);
    // The comparisons below pair entries with expected images by index. The empty result makes
    // check_file stop too; the mismatch itself was reported just above.
    if (entries.size() != e.images.size())
        return decoded;
    // The program icon is exempt since its images differ in depth and start with a 32 x 32 one.
    if (entries.size() > 1 && e.file != "program.ico") {
        EXPECT_EQ(entries[0].width, 16) << e.file << ": the 16 x 16 image must come first";
        for (const IconEntry& entry : entries)
            EXPECT_EQ(entry.bits, entries[0].bits) << e.file << ": all images share one depth";
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Stored& want = e.images[i];
        const IconEntry& got = entries[i];
        const std::string what = e.file + " image " + std::to_string(i + 1);
        EXPECT_EQ(got.width, want.width) << what;
        EXPECT_EQ(got.height, want.height) << what;
        EXPECT_EQ(got.bits, want.bits) << what << ": directory bit count";
        EXPECT_EQ(got.planes, 1) << what;
        // The directory has one byte for the number of colours: 2 for 1 bit, 16 for 4 bits, and 0
        // from 8 bits up, where the number no longer fits.
        EXPECT_EQ(got.colour_count, want.bits < 8 ? 1 << want.bits : 0) << what << ": directory colour count";
        // An image that fails to decode still adds an empty entry, so positions stay in step with
        // the expected images.
        decoded.push_back(check_and_decode_dib(b, got, want, what));
    }
    return decoded;
}

void check_bitmap(const Bytes& b, const Expected& e)
{
    const Stored& want = e.images.at(0);
    // The two headers take 14 + 40 = 54 bytes. This must hold before the unchecked reads of the
    // first two bytes.
    ASSERT_GE(b.size(), 54u) << e.file;
    EXPECT_EQ(b[0], 'B') << e.file;
    EXPECT_EQ(b[1], 'M') << e.file;
    EXPECT_EQ(u32(b, 2), b.size()) << e.file << ": file size field";
    EXPECT_EQ(u32(b, 10), 54u) << e.file << ": pixels follow the headers directly";
    EXPECT_EQ(u32(b, 14), 40u) << e.file;
    EXPECT_EQ(s32(b, 18), want.width) << e.file;
    EXPECT_EQ(s32(b, 22), want.height) << e.file << ": (positive: bottom-up)";
    EXPECT_EQ(u16(b, 28), 24u) << e.file << ": bits a pixel";
    EXPECT_EQ(u32(b, 30), 0u) << e.file << ": must be uncompressed";
    // For the background, 673 pixels of 3 bytes make 2019, padded to 2020; 472 such rows and the
    // headers give 953494 bytes.
    const std::size_t row = static_cast<std::size_t>((want.width * 24 + 31) / 32 * 4);
    EXPECT_EQ(b.size(), 54 + row * want.height) << e.file;
}

void check_gif(const Bytes& b, const Expected& e)
{
    const Stored& want = e.images.at(0);
    // Six bytes of signature and seven of screen description come before the colour table.
    ASSERT_GE(b.size(), 13u) << e.file;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 6), "GIF89a") << e.file;
    EXPECT_EQ(static_cast<int>(u16(b, 6)), want.width) << e.file;
    EXPECT_EQ(static_cast<int>(u16(b, 8)), want.height) << e.file;
    const std::uint8_t flags = b[10];
    ASSERT_TRUE(flags & 0x80) << e.file << ": no global colour table";
    // The low three bits n of the flags stand for a table of 2 to the power n + 1 entries, so 256
    // colours need n = 7. The blocks then start at 13 + 768 = 781.
    EXPECT_EQ(1 << ((flags & 7) + 1), 1 << want.bits) << e.file << ": colour table entries";

    // Walk the blocks: count frames and note whether the control block before each declares a transparent colour.
    std::size_t at = 13 + 3 * (std::size_t{1} << ((flags & 7) + 1));
    int frames = 0, transparent_frames = 0;
    bool pending_transparency = false, trailer = false;
    // Data comes as runs, each led by its length in one byte, and a length of 0 ends them. The
    // last step moves past that 0; in a truncated file it leaves the position beyond the end, and
    // the missing trailer is reported.
    auto skip_sub_blocks = [&] {
        while (at < b.size() && b[at] != 0)
            at += b[at] + 1;
        ++at;
    };
    while (at < b.size() && !trailer) {
        const std::uint8_t kind = b[at];
        if (kind == 0x21) {
            const std::uint8_t label = b.at(at + 1);
            // The label F9 marks a graphic control block. Its flags are at offset 3, after the
            // introducer, the label and the block's length, and the lowest bit says that a
            // transparent colour is set.
            if (label == 0xF9)
                pending_transparency = b.at(at + 3) & 1;
            at += 2;
            skip_sub_blocks();
        } else if (kind == 0x2C) {
            ++frames;
            transparent_frames += pending_transparency;
            // A control block applies to the next frame alone, so its flag must not carry over to
            // a later one.
            pending_transparency = false;
            const std::uint8_t local = b.at(at + 9);
            // The image descriptor is 10 bytes long with its flags in the last; a local colour
            // table, where there is one, follows it and is sized like the global one.
            at += 10 + ((local & 0x80) ? 3 * (std::size_t{1} << ((local & 7) + 1)) : 0);
            ++at; // LZW minimum code size
            skip_sub_blocks();
        } else if (kind == 0x3B) {
            trailer = true;
        } else {
            ADD_FAILURE() << e.file << ": unknown block 0x" << std::hex << int(kind);
            // Without knowing the kind of block there is no telling where the next one starts, so
            // the walk cannot go on.
            return;
        }
    }
    EXPECT_TRUE(trailer) << e.file << ": no trailer";
    EXPECT_EQ(frames, 1) << e.file << ": frames";
    EXPECT_EQ(transparent_frames, 1) << e.file << ": the frame needs a transparent colour";
}

int transparent_count(const Pixels& p)
{
    int n = 0;
    // Starts at the first alpha byte and steps from pixel to pixel; partly transparent pixels are
    // not counted.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4)
        n += p.rgba[i] == 0;
    return n;
}

// The picture the program has built in, decoded at build time: the pixels SDL_image reads from the file, the
// image it picks from an icon, and alpha 0 exactly where the file is transparent.
void check_built_in(const Expected& e, const Pixels& sdl)
{
    const auto stored = toolkit::sdl::StoredPicture::read(app::embedded_file(e.file));
    ASSERT_TRUE(stored) << e.file << ": not built in";
    // Both sizes must agree before the loop, which uses the decoded width to find its place in the
    // built-in pixels.
    ASSERT_EQ(stored->width, sdl.width) << e.file;
    ASSERT_EQ(stored->height, sdl.height) << e.file;
    int alpha_differs = 0, colour_differs = 0;
    for (int y = 0; y < sdl.height; ++y) {
        for (int x = 0; x < sdl.width; ++x) {
            std::uint32_t argb = 0;
            // The built-in pixels are a run of bytes, so each is copied into an integer rather
            // than read through a cast pointer. Alpha is the top byte, then red, green and blue.
            std::memcpy(&argb, stored->pixels.data() + (static_cast<std::size_t>(y) * sdl.width + x) * 4, 4);
            const std::uint8_t* s = sdl.at(x, y);
            alpha_differs += (argb >> 24) != s[3];
            // Colour is compared where the pixel is opaque; under a transparent one it is never
            // seen.
            colour_differs += s[3] == 255
                && (((argb >> 16) & 0xFF) != s[0] || ((argb >> 8) & 0xFF) != s[1] || (argb & 0xFF) != s[2]);
        }
    }
    EXPECT_EQ(alpha_differs, 0) << e.file << ": the built-in picture's transparency is not SDL_image's";
    EXPECT_EQ(colour_differs, 0) << e.file << ": the built-in picture shows other colours than SDL_image";
}

// The one rule over every file: its header as expected, SDL_image reading it at the shown size with its
// transparent pixels at alpha 0, and the program holding that picture.
void check_file(const Expected& e)
{
    const Bytes b = read_bytes(e.file);
    // The assertions in this function and its helpers end just the function they are in, so the
    // test goes on to the next file.
    ASSERT_FALSE(b.empty()) << e.file << ": missing or empty";
    const Stored& shown = e.images[e.format == Format::icon ? shown_image(e.images) : 0];

    bool colour_key = false;
    const Pixels sdl = decode_with_sdl(b, e.file, &colour_key);
    EXPECT_EQ(sdl.width, shown.width) << e.file << ": SDL_image's width";
    EXPECT_EQ(sdl.height, shown.height) << e.file << ": SDL_image's height";
    check_built_in(e, sdl);

    switch (e.format) {
    case Format::icon: {
        const auto images = check_icon(b, e);
        if (images.size() != e.images.size())
            return;
        // The same choice is made among the images decoded here as SDL_image is expected to make,
        // so the two can be compared pixel by pixel.
        const Pixels& mine = images[shown_image(e.images)];
        // Different sizes would send the lookups below out of range.
        if (mine.rgba.size() != sdl.rgba.size())
            return;
        int alpha_differs = 0, colour_differs = 0;
        for (int y = 0; y < mine.height; ++y) {
            for (int x = 0; x < mine.width; ++x) {
                const std::uint8_t* m = mine.at(x, y);
                const std::uint8_t* s = sdl.at(x, y);
                alpha_differs += m[3] != s[3];
                colour_differs += m[3] == 255 && (m[0] != s[0] || m[1] != s[1] || m[2] != s[2]);
            }
        }
        EXPECT_EQ(alpha_differs, 0) << e.file << ": SDL_image's alpha must be 0 exactly on the masked pixels";
        EXPECT_EQ(colour_differs, 0) << e.file << ": SDL_image shows other colours";
        break;
    }
    case Format::bitmap:
        check_bitmap(b, e);
        break;
    case Format::gif: {
        check_gif(b, e);
        EXPECT_TRUE(colour_key) << e.file << ": SDL_image sets no colour key";
        // The converted picture has alpha 0 where the colour key matched, which shows that the key
        // is really used by some pixels, but not by all.
        const int clear = transparent_count(sdl);
        EXPECT_GT(clear, 0) << e.file << ": no transparent pixel";
        EXPECT_LT(clear, sdl.width * sdl.height) << e.file << ": no opaque pixel";
        break;
    }
    }
}

TEST(Assets, EveryFileHasItsFormatSizesAndDepths)
{
    for (const Expected& e : expected_files()) {
        SCOPED_TRACE(e.file);
        check_file(e);
    }
}

TEST(Assets, TheFolderHoldsExactlyTheExpectedPictures)
{
    std::set<std::string> want;
    for (const Expected& e : expected_files())
        want.insert(e.file);
    // The one file in the folder that is not a picture. Comparing whole sets makes a stray file
    // fail as well as a missing one.
    want.insert("NOTICE");
    std::set<std::string> found;
    for (const auto& item : std::filesystem::directory_iterator(assets_dir()))
        found.insert(item.path().filename().string());
    EXPECT_EQ(found, want);
}

// The shown images of the sixty pairs, decoded from their DIBs.
std::vector<Pixels> shown_pair_images()
{
    std::vector<Pixels> shown;
    for (std::size_t pair = 0; pair < game::pairs.size(); ++pair) {
        const Expected& e = expected_files()[pair];
        const auto images = check_icon(read_bytes(e.file), e);
        // An icon that could not be decoded leaves an empty picture in its place, so the index
        // still names the right pair.
        shown.push_back(images.empty() ? Pixels{} : images[shown_image(e.images)]);
    }
    return shown;
}

TEST(Assets, TheSixtyPairsShowClearlyDifferentPictures)
{
    const auto shown = shown_pair_images();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 compares each two pictures once and none with itself: 60 x 59 / 2 =
        // 1770 comparisons.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Pixels& a = shown[i];
            const Pixels& b = shown[j];
            if (a.width != b.width || a.height != b.height)
                continue;
            // A pixel counts as different where one is clear and the other not, or a channel differs by more
            // than 48; a tenth of the picture must differ.
            int differ = 0;
            for (std::size_t p = 0; p < a.rgba.size(); p += 4) {
                bool d = (a.rgba[p + 3] == 0) != (b.rgba[p + 3] == 0);
                // A pixel already found different by its transparency skips the colour channels,
                // and the first channel over the limit ends the loop.
                for (int c = 0; c < 3 && !d; ++c)
                    d = std::abs(a.rgba[p + c] - b.rgba[p + c]) > 48;
                differ += d;
            }
            // Multiplied out to stay in whole numbers. A 16 x 16 picture has 256 pixels, so 26
            // must differ: 25 x 10 = 250 falls short, 260 passes.
            EXPECT_GE(differ * 10, a.width * a.height)
                << game::pairs[i].image() << " and " << game::pairs[j].image() << " look alike";
        }
    }
}

TEST(Assets, TheBackgroundAndTheBarRunFromOneBlueToAnother)
{
    const Pixels background = decode_with_sdl(read_bytes("background.bmp"), "background.bmp");
    const Pixels bar = decode_with_sdl(read_bytes("bar.bmp"), "bar.bmp");
    // The samples below are at fixed positions, so the sizes they assume are asserted first.
    ASSERT_EQ(background.width, 673);
    ASSERT_EQ(bar.height, 5);
    auto brightness = [](const std::uint8_t* p) { return p[0] + p[1] + p[2]; };
    // Blue must exceed red but may equal green, so a cyan tint still counts.
    auto bluish = [](const std::uint8_t* p) { return p[2] > p[0] && p[2] >= p[1]; };
    // Both samples lie 20 pixels in from their corner: 652 = 672 - 20 and 451 = 471 - 20.
    const std::uint8_t* top_left = background.at(20, 20);
    const std::uint8_t* bottom_right = background.at(652, 451);
    EXPECT_TRUE(bluish(top_left));
    EXPECT_TRUE(bluish(bottom_right));
    EXPECT_LT(brightness(top_left), brightness(bottom_right)) << "mid blue at the top left, pale blue at the bottom right";
    // Sampled in column 94, the middle of the 188; each row must be strictly darker than the one
    // above it.
    for (int y = 0; y + 1 < bar.height; ++y)
        EXPECT_GT(brightness(bar.at(94, y)), brightness(bar.at(94, y + 1))) << "bar row " << y;
    EXPECT_TRUE(bluish(bar.at(94, 0)));
    EXPECT_TRUE(bluish(bar.at(94, 4)));
}

} // namespace
