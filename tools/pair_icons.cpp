// The sixty pair pictures, chosen to stay recognisable at their size, and how they are rendered.
#include "pair_icons.h"

namespace gelmo_tools {

// Holds the list of pair pictures and turns an entry into the images of one icon file. The table
// is built on the first call and shared by reference afterwards. For an entry, the glyph is
// fetched once from the font, then fitted, hardened and reduced to the entry's colour depth
// separately for each side length. The caller encodes the resulting images as a single ICO.
const std::vector<PairIcon>& pair_icons()
{
    // Each row gives pair number, emoji, name, bits a pixel and side lengths. Row 2 thus yields
    // pair02.ico with 24-bit images of 16, 32 and 48 pixels. Numbers must stay unique, since a
    // repeated one would overwrite the earlier file, and the depth must be one that icon_image
    // handles: 4, 8 or 24 here.
    static const std::vector<PairIcon> table = {
        {1, U'\U0001F436', "dog", 24, {32}},
        {2, U'\U0001F34E', "red apple", 24, {16, 32, 48}},
        {3, U'\U00002600', "sun", 8, {16, 32}},
        {4, U'\U0001F431', "cat", 24, {32}},
        {5, U'\U0001F353', "strawberry", 24, {16}},
        {6, U'\U0001F981', "lion", 24, {32}},
        {7, U'\U000026BD', "football", 8, {16}},
        {8, U'\U0001F34C', "banana", 8, {16}},
        {9, U'\U0001F438', "frog", 8, {32}},
        {10, U'\U00002B50', "star", 8, {16, 32, 48}},
        {11, U'\U0001F437', "pig", 8, {32}},
        {12, U'\U0001F435', "monkey", 8, {32}},
        {13, U'\U0001F349', "watermelon", 4, {32}},
        {14, U'\U0001F43C', "panda", 24, {32}},
        {15, U'\U0001F430', "rabbit", 8, {32}},
        {16, U'\U0001F43B', "bear", 8, {32}},
        {17, U'\U0001F98A', "fox", 8, {32}},
        {18, U'\U0001F42F', "tiger", 8, {32}},
        {19, U'\U0001F42E', "cow", 24, {32}},
        {20, U'\U0001F427', "penguin", 24, {32}},
        {21, U'\U0001F424', "chick", 24, {32}},
        {22, U'\U0001F989', "owl", 24, {32}},
        {23, U'\U0001F422', "turtle", 8, {32}},
        {24, U'\U0001F419', "octopus", 8, {32}},
        {25, U'\U0001F433', "whale", 24, {32}},
        {26, U'\U0001F41E', "ladybird", 4, {32}},
        {27, U'\U0001F98B', "butterfly", 24, {32}},
        {28, U'\U0001F41D', "bee", 8, {32}},
        {29, U'\U0001F40C', "snail", 24, {32}},
        {30, U'\U0001F984', "unicorn", 24, {32}},
        {31, U'\U0001F344', "mushroom", 4, {32}},
        {32, U'\U0001F418', "elephant", 24, {32}},
        {33, U'\U0001F34A', "orange", 8, {32}},
        {34, U'\U0001F347', "grapes", 8, {32}},
        {35, U'\U0001F352', "cherries", 8, {32}},
        {36, U'\U0001F420', "tropical fish", 8, {32}},
        {37, U'\U0001F34D', "pineapple", 8, {32}},
        {38, U'\U0001F955', "carrot", 24, {32}},
        {39, U'\U0001F388', "balloon", 4, {16}},
        {40, U'\U0001F366', "ice cream", 8, {32}},
        {41, U'\U0001F9C1', "cupcake", 24, {32}},
        {42, U'\U0001F308', "rainbow", 4, {32}},
        {43, U'\U0001F697', "car", 4, {32}},
        {44, U'\U0001F68C', "bus", 24, {32}},
        {45, U'\U0001F692', "fire engine", 24, {32}},
        {46, U'\U0001F680', "rocket", 8, {32}},
        {47, U'\U00002708', "aeroplane", 24, {32}},
        {48, U'\U0001F682', "steam engine", 24, {32}},
        {49, U'\U000026F5', "sailing boat", 8, {32}},
        {50, U'\U0001F681', "helicopter", 24, {32}},
        {51, U'\U0001F69C', "tractor", 24, {32}},
        {52, U'\U0001F381', "present", 24, {32}},
        {53, U'\U0001FA81', "kite", 8, {32}},
        {54, U'\U0001F941', "drum", 24, {32}},
        {55, U'\U0001F337', "tulip", 8, {32}},
        {56, U'\U0001F333', "tree", 24, {32}},
        {57, U'\U000026C4', "snowman", 24, {32}},
        {58, U'\U0001F335', "cactus", 24, {32}},
        {59, U'\U0001F992', "giraffe", 8, {32}},
        {60, U'\U0001F319', "moon", 24, {32}},
    };
    return table;
}

// The images keep the order of the sides, which becomes the order of the icon's directory.
std::vector<IconImage> render_pair_icon(const EmojiFont& font, const PairIcon& icon)
{
    const Canvas glyph = font.glyph(icon.emoji);
    // Measured once on the full glyph, so every size is cut from the same box and none is scaled
    // from another.
    const Box bounds = visible_bounds(glyph, 0.02f);
    std::vector<IconImage> images;
    for (int side : icon.sides) {
        // A 16 x 16 picture uses every pixel; larger ones keep a one-pixel clear border.
        Canvas fitted = fit_square(glyph, bounds, side, side <= 16 ? 0 : 1);
        // An icon mask has one bit a pixel, so soft edges must become either opaque or transparent
        // before encoding. At 4 and 8 bits each size gets a palette of its own, fitted to its own
        // pixels.
        images.push_back(icon_image(harden(fitted, 0.5f), icon.bits));
    }
    return images;
}

} // namespace gelmo_tools
