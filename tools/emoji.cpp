// Reads colour emoji through FreeType: the first bitmap strike, loaded as premultiplied BGRA.
#include "emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <stdexcept>
#include <string>

namespace gelmo_tools {

// Turns one code point of a colour bitmap font into a float canvas. The constructor starts
// FreeType, opens the file's first face and selects strike 0; glyph() loads into the face's one
// glyph slot and copies the pixels out, so a returned canvas does not depend on later loads. That
// slot is shared state: glyph() is const but overwrites it, so calls on one font must not overlap.
struct EmojiFont::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

EmojiFont::EmojiFont(const std::filesystem::path& file) : m_handles(new Handles)
{
    if (FT_Init_FreeType(&m_handles->library) != 0) {
        delete m_handles;
        throw std::runtime_error("FreeType does not start");
    }
    // The destructor does not run when a constructor throws, so this branch releases everything
    // itself. FT_Done_FreeType also closes a face the library still has open.
    if (FT_New_Face(m_handles->library, file.c_str(), 0, &m_handles->face) != 0 || m_handles->face->num_fixed_sizes < 1
        || FT_Select_Size(m_handles->face, 0) != 0) {
        FT_Done_FreeType(m_handles->library);
        delete m_handles;
        throw std::runtime_error("no colour bitmap font at " + file.string());
    }
}

EmojiFont::~EmojiFont()
{
    FT_Done_Face(m_handles->face);
    FT_Done_FreeType(m_handles->library);
    delete m_handles;
}

Canvas EmojiFont::glyph(char32_t code_point) const
{
    FT_Face face = m_handles->face;
    const FT_UInt index = FT_Get_Char_Index(face, code_point);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0
        || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(code_point));
        throw std::runtime_error(std::string("the emoji font has no colour glyph for ") + name);
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Canvas canvas(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < canvas.height; ++y) {
        // The pitch is the byte distance between rows and may exceed width * 4, so rows are found
        // through it.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < canvas.width; ++x) {
            float* p = canvas.at(x, y);
            // Bytes arrive as B, G, R, A and are stored as R, G, B, A.
            p[0] = row[x * 4 + 2] / 255.0f;
            p[1] = row[x * 4 + 1] / 255.0f;
            p[2] = row[x * 4 + 0] / 255.0f;
            p[3] = row[x * 4 + 3] / 255.0f;
        }
    }
    return canvas;
}

} // namespace gelmo_tools
