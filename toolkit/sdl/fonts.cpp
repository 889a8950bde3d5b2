// Typeface lookup through a private fontconfig setup with the substitutes it is handed, and SDL_ttf faces.
#include "toolkit/sdl/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace toolkit::sdl {

namespace {

// Escapes just the characters that matter in element text. The result only ever stands between
// tags, never in an attribute, so quotes pass through unchanged: "A&B" becomes "A&amp;B".
void append_escaped(std::string& xml, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '>': xml += "&gt;"; break;
        default: xml += c;
        }
    }
}

// Each stand-in as a strong preference for its asked family, ahead of the system's own rules.
std::string alias_config(std::vector<Substitute> const& substitutes)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    for (auto const& substitute : substitutes) {
        // Such an entry gives no alias, but scale_of() still honours its scale.
        if (substitute.stand_in.empty() || substitute.stand_in == substitute.asked)
            continue;
        xml += "  <alias binding=\"strong\"><family>";
        append_escaped(xml, substitute.asked);
        xml += "</family><prefer><family>";
        append_escaped(xml, substitute.stand_in);
        xml += "</family></prefer></alias>\n";
    }
    return xml + "</fontconfig>\n";
}

// Turns font units into whole pixels at an em height, halves rounding away from zero: 1900 units
// of 2048 at 16 pixels is 14.84, so 15. The caller must ensure units_per_em is not zero.
int rounded_at(int units, int units_per_em, int em_pixels)
{
    return static_cast<int>(std::lround(double(units) * em_pixels / units_per_em));
}

}

double FontLibrary::scale_of(Font const& font) const
{
    // The first entry whose asked name matches exactly, case included, decides.
    for (auto const& substitute : m_substitutes) {
        if (font.family == substitute.asked)
            return substitute.scale;
    }
    return 1.0;
}

int FontLibrary::pixel_size(Font const& font) const
{
    // An 11 pixel em with a scale of 0.9 is 9.9, drawn at 10.
    return static_cast<int>(std::lround(font.em_pixels() * scale_of(font)));
}

namespace {

bool is_font_file(std::string const& path)
{
    auto extension = std::filesystem::path(path).extension().string();
    return extension == ".ttf" || extension == ".otf" || extension == ".TTF" || extension == ".OTF";
}

}

FontLibrary::FontLibrary(Typefaces const& typefaces)
    : m_substitutes(typefaces.substitutes)
{
    // SDL_ttf counts its users, so this library's TTF_Quit leaves any other user's faces alone.
    m_ttf_ready = TTF_Init() == 0;
    // Not fatal: face() then returns null, while file choice and line metrics still work, as they
    // go through fontconfig and FreeType directly.
    if (!m_ttf_ready)
        std::fprintf(stderr, "fonts: %s\n", TTF_GetError());

    // A configuration of the library's own, so aliases and folders added below do not touch
    // fontconfig's current one. If it is null, resolve() gives an empty choice for every request.
    m_config = FcInitLoadConfigAndFonts();
    if (!m_config)
        return;
    for (auto const& folder : typefaces.folders) {
        // The error_code overload returns false for a missing or unreadable folder instead of
        // throwing, so it is skipped.
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            FcConfigAppFontAddDir(m_config, reinterpret_cast<FcChar8 const*>(folder.c_str()));
    }
    std::string const aliases = alias_config(m_substitutes);
    FcConfigParseAndLoadFromMemory(m_config, reinterpret_cast<FcChar8 const*>(aliases.c_str()), FcTrue);
}

FontLibrary::~FontLibrary()
{
    // Faces must be closed before TTF_Quit shuts down the FreeType library they live in. A null
    // entry records a face that failed to open.
    for (auto& [key, face] : m_faces) {
        if (face)
            TTF_CloseFont(face);
    }
    if (m_config)
        FcConfigDestroy(m_config);
    if (m_ttf_ready)
        TTF_Quit();
}

FontLibrary::Choice FontLibrary::resolve(Font const& font) const
{
    Choice result;
    if (!m_config)
        return result;

    bool const bold = font.weight == Weight::Bold;
    FcPattern* pattern = FcPatternCreate();
    // Families are tried in the order added, so the asked name must come before the generic one.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<FcChar8 const*>(font.family.c_str()));
    // A family nobody has falls through to the nearest sans rather than to whatever sorts first.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<FcChar8 const*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixel_size(font));
    // FcFontMatch expects a pattern that has been through both steps, the configured rules (the
    // aliases among them) first and the defaults for what is still unset after.
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult outcome = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(m_config, pattern, &outcome)) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into the result before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file && is_font_file(reinterpret_cast<char const*>(file))) {
            result.file = reinterpret_cast<char const*>(file);
            FcPatternGetInteger(match, FC_INDEX, 0, &result.index);
            // The system's rules mark a regular face matched for bold as one to embolden (and
            // then report it bold), so both signs count.
            int weight = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
            FcBool embolden = FcFalse;
            FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
            // A regular file marked embolden counts even if its weight reads bold, as does a
            // weight below demibold without the mark. A real bold file without the mark is left
            // alone, and a request for regular is never thickened.
            result.synthetic_bold = bold && (embolden || weight < FC_WEIGHT_DEMIBOLD);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    if (!result.file.empty())
        return result;

    // Not even a sans: any outline font the machine has still beats no text.
    FcPattern* any = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    if (FcFontSet* set = FcFontList(m_config, any, wanted)) {
        // Takes the first file with an accepted extension. Weight was not among the properties
        // listed, so a bold request is always thickened here.
        for (int i = 0; i < set->nfont && result.file.empty(); ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch && is_font_file(reinterpret_cast<char const*>(file))) {
                result.file = reinterpret_cast<char const*>(file);
                FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &result.index);
                result.synthetic_bold = bold;
            }
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(any);
    return result;
}

// Resolves each family, em height and weight once, empty results included. Map nodes do not move,
// so the returned reference stays good while later requests add entries.
FontLibrary::Choice const& FontLibrary::choice(Font const& font)
{
    FontKey key { font.family, font.em_pixels(), font.weight };
    auto it = m_choices.find(key);
    if (it == m_choices.end()) {
        Choice chosen = resolve(font);
        if (!chosen.file.empty())
            chosen.line = line_metrics(chosen.file, chosen.index);
        it = m_choices.emplace(std::move(key), std::move(chosen)).first;
    }
    return it->second;
}

// The two figures the desktop makes a line of: the OS/2 table's Windows ascent and descent, read
// once a file.
FontLibrary::LineMetrics const& FontLibrary::line_metrics(std::string const& file, int index)
{
    auto key = std::make_pair(file, index);
    if (auto it = m_line_metrics.find(key); it != m_line_metrics.end())
        return it->second;
    LineMetrics metrics;
    // A FreeType instance just for this read, independent of SDL_ttf being ready.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) == 0) {
            auto const* os2 = static_cast<TT_OS2 const*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            // FreeType marks an absent OS/2 table with version 0xFFFF. Zero units per em would
            // divide by zero later, and a zero sum would give lines no height; in these cases the
            // metrics stay zero and line_height_px() falls back.
            if (os2 && os2->version != 0xFFFF && face->units_per_EM > 0 && os2->usWinAscent + os2->usWinDescent > 0)
                metrics = { face->units_per_EM, os2->usWinAscent, os2->usWinDescent };
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
    }
    return m_line_metrics.emplace(std::move(key), metrics).first->second;
}

std::string FontLibrary::file_for(Font const& font) { return choice(font).file; }

TTF_Font* FontLibrary::face(Font const& font)
{
    Choice const& chosen = choice(font);
    if (chosen.file.empty() || !m_ttf_ready)
        return nullptr;
    int const pixels = pixel_size(font);
    // Bold is part of the key because the style is set on the face itself: sharing one would turn
    // regular text bold too.
    auto key = std::make_tuple(chosen.file, chosen.index, pixels, chosen.synthetic_bold);
    auto it = m_faces.find(key);
    if (it != m_faces.end())
        return it->second;

    // SDL_ttf takes points at 72 dots an inch, so the pixel em height goes in as the point size.
    TTF_Font* opened = TTF_OpenFontIndex(chosen.file.c_str(), pixels, chosen.index);
    if (opened && chosen.synthetic_bold)
        TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    // A failed open is stored as null, so it is not tried again.
    m_faces.emplace(std::move(key), opened);
    return opened;
}

int FontLibrary::width_px(Font const& font, std::string_view utf8)
{
    TTF_Font* opened = face(font);
    // Half an em for each byte, not each character: 10 bytes at 11 pixels give 55.
    if (!opened)
        return static_cast<int>(utf8.size()) * font.em_pixels() / 2;
    // Keying by pointer works because faces stay open until the destructor, so no address is
    // reused.
    auto& widths = m_widths[opened];
    std::string text(utf8);
    if (auto it = widths.find(text); it != widths.end())
        return it->second;
    int width = 0;
    if (!text.empty() && TTF_SizeUTF8(opened, text.c_str(), &width, nullptr) != 0)
        width = 0;
    widths.emplace(std::move(text), width);
    return width;
}

int FontLibrary::line_height_px(Font const& font)
{
    int const em = font.em_pixels();
    Choice const& chosen = choice(font);
    // Uses the asked em, not the scaled drawing size. Rounding each part matters: 1850 and 430
    // units of 2048 at 12 pixels give 11 + 3 = 14, where the sum would round to 13.
    if (LineMetrics const& line = chosen.line; line.units_per_em > 0)
        return rounded_at(line.win_ascent, line.units_per_em, em) + rounded_at(line.win_descent, line.units_per_em, em);
    TTF_Font* opened = face(font);
    int const drawn = pixel_size(font);
    if (!opened || drawn <= 0)
        return em * 6 / 5;
    // A skip of 14 drawn at 10 for an asked em of 11 is 15.4, so 15.
    return static_cast<int>(std::lround(double(TTF_FontLineSkip(opened)) * em / drawn));
}

}
