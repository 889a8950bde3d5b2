// Colour emoji glyphs (a font with colour bitmap strikes, such as Noto Color Emoji) as working canvases.
#pragma once

#include "raster.h"

#include <filesystem>

namespace gelmo_tools {

class EmojiFont {
public:
    explicit EmojiFont(const std::filesystem::path& file);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The glyph of one code point at the font's own strike size; throws if the font has none in colour.
    Canvas glyph(char32_t code_point) const;

private:
    struct Handles;
    Handles* m_handles;
};

} // namespace gelmo_tools
