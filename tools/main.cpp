// gelmo_draw_assets: draws every picture of the game and writes them, in their file formats, into one folder.
#include "drawings.h"
#include "emoji.h"
#include "formats.h"
#include "pair_icons.h"
#include "palette.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

using namespace gelmo_tools;

// Reads the command line and has run() draw, encode and save each picture in turn. The pair icons
// come from a table and are rendered from the emoji font, while the other pictures are drawn by
// code and encoded as BMP, GIF or ICO. Errors travel as exceptions up to main, which prints them;
// files saved before the error stay in the folder.
constexpr const char* default_emoji_font = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// A GIF with a 256-entry table: entry 0 is the transparent colour, white, which no opaque pixel uses.
Bytes gif_of(const Canvas& canvas)
{
    const Picture picture = harden(canvas, 0.5f);
    const Rgb key{255, 255, 255};
    const auto palette = adaptive_palette(picture, 256, key, Reserved::transparency_only, Rgb{});
    // The final 0 must name the entry that the palette reserves for transparency.
    return encode_gif(map_to_palette(picture, palette, Reserved::transparency_only), 0);
}

Bytes program_icon()
{
    // Black comes first because masked-out icon pixels are written as index 0.
    const std::vector<Rgb> black_and_white = {{0, 0, 0}, {255, 255, 255}};
    const Picture mono = harden(draw_cards(32, CardInk::black_and_white), 0.5f);
    return encode_ico({
        palette_image(map_to_palette(mono, black_and_white, Reserved::usable), 1),
        icon_image(harden(draw_cards(32, CardInk::colour), 0.5f), 4),
        icon_image(harden(draw_cards(16, CardInk::colour), 0.5f), 4),
    });
}

int run(const std::filesystem::path& folder, const std::filesystem::path& font_file)
{
    std::filesystem::create_directories(folder);
    auto save = [&](const std::string& name, const Bytes& bytes) {
        write_file(folder / name, bytes);
        std::printf("%s\n", (folder / name).c_str());
    };

    // Opened before the first save, so an unusable font stops the run with no picture written.
    const EmojiFont font(font_file);
    for (const PairIcon& icon : pair_icons()) {
        char name[16];
        // Two digits keep the names in order: pair 7 becomes pair07.ico.
        std::snprintf(name, sizeof name, "pair%02d.ico", icon.pair);
        save(name, encode_ico(render_pair_icon(font, icon)));
    }
    save("background.bmp", encode_bmp(draw_background()));
    save("bar.bmp", encode_bmp(draw_bar()));
    save("mascot.gif", gif_of(draw_mascot()));
    save("prize.gif", gif_of(draw_kitten()));
    save("program.ico", program_icon());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong usage returns 2, a failed run 1.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [EMOJI_FONT]\n  (the emoji font defaults to %s)\n", argv[0], default_emoji_font);
        return 2;
    }
    try {
        return run(argv[1], argc == 3 ? argv[2] : default_emoji_font);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
}
