// Typeface lookup through a private fontconfig setup with the game's family aliases, and SDL_ttf faces.
#include "toolkit/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <string_view>
#include <filesystem>

namespace toolkit::sdl {

namespace {

// Wine's fonts folder holds Tahoma, but fontconfig does not look there on its own.
constexpr char const* wine_fonts = "/usr/share/wine/fonts";

// The window description names typefaces that are not free; these are the stand-ins with the
// nearest look. Tahoma itself comes from Wine's folder under its own name.
constexpr char const* family_aliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="strong"><family>Comic Sans MS</family><prefer><family>Comic Neue</family></prefer></alias>
  <alias binding="strong"><family>Amelia BT</family><prefer><family>Cherry Bomb</family></prefer></alias>
  <alias binding="strong"><family>VAGRounded BT</family><prefer><family>Quicksand</family></prefer></alias>
  <alias binding="strong"><family>Scruff LET</family><prefer><family>CabinSketch</family></prefer></alias>
</fontconfig>
)";

// The stand-ins draw wider than the typefaces the window was laid out with, so at the asked size
// their words overflow the labels' boxes and the runs of spaces place the lines wrongly. Drawn
// this much smaller, each keeps to the boxes and line breaks made for the original.
struct SizeAdjustment {
    std::string_view family;
    double scale;
};

constexpr SizeAdjustment size_adjustments[] = {
    { "Tahoma", 0.95 },        // Wine's Tahoma is about a twentieth wider than the desktop's
    { "Amelia BT", 0.70 },     // Cherry Bomb is far wider than the narrow rounded original
    { "VAGRounded BT", 0.95 }, // Quicksand Bold
    { "Scruff LET", 0.92 },    // Cabin Sketch Bold, so the title's letters stand clear of each other
};

}

int FontLibrary::pixel_size(Font const& font)
{
    for (auto const& adjustment : size_adjustments) {
        if (font.family == adjustment.family)
            return static_cast<int>(std::lround(font.em_pixels() * adjustment.scale));
    }
    return font.em_pixels();
}

namespace {

bool is_font_file(std::string const& path)
{
    auto extension = std::filesystem::path(path).extension().string();
    return extension == ".ttf" || extension == ".otf" || extension == ".TTF" || extension == ".OTF";
}

}

FontLibrary::FontLibrary()
{
    // SDL_ttf counts its users, so this library's TTF_Quit leaves any other user's faces alone.
    m_ttf_ready = TTF_Init() == 0;
    if (!m_ttf_ready)
        std::fprintf(stderr, "fonts: %s\n", TTF_GetError());

    m_config = FcInitLoadConfigAndFonts();
    if (!m_config)
        return;
    std::error_code error;
    if (std::filesystem::is_directory(wine_fonts, error))
        FcConfigAppFontAddDir(m_config, reinterpret_cast<FcChar8 const*>(wine_fonts));
    FcConfigParseAndLoadFromMemory(m_config, reinterpret_cast<FcChar8 const*>(family_aliases), FcTrue);
}

FontLibrary::~FontLibrary()
{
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
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<FcChar8 const*>(font.family.c_str()));
    // A family nobody has falls through to the nearest sans rather than to whatever sorts first.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<FcChar8 const*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixel_size(font));
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult outcome = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(m_config, pattern, &outcome)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file && is_font_file(reinterpret_cast<char const*>(file))) {
            result.file = reinterpret_cast<char const*>(file);
            FcPatternGetInteger(match, FC_INDEX, 0, &result.index);
            // The system's rules mark a regular face matched for bold as one to embolden (and
            // then report it bold), so both signs count.
            int weight = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
            FcBool embolden = FcFalse;
            FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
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

FontLibrary::Choice const& FontLibrary::choice(Font const& font)
{
    FontKey key { font.family, font.em_pixels(), font.weight };
    auto it = m_choices.find(key);
    if (it == m_choices.end())
        it = m_choices.emplace(std::move(key), resolve(font)).first;
    return it->second;
}

std::string FontLibrary::file_for(Font const& font) { return choice(font).file; }

TTF_Font* FontLibrary::face(Font const& font)
{
    Choice const& chosen = choice(font);
    if (chosen.file.empty() || !m_ttf_ready)
        return nullptr;
    int const pixels = pixel_size(font);
    auto key = std::make_tuple(chosen.file, chosen.index, pixels, chosen.synthetic_bold);
    auto it = m_faces.find(key);
    if (it != m_faces.end())
        return it->second;

    // SDL_ttf takes points at 72 dots an inch, so the pixel em height goes in as the point size.
    TTF_Font* opened = TTF_OpenFontIndex(chosen.file.c_str(), pixels, chosen.index);
    if (opened && chosen.synthetic_bold)
        TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    m_faces.emplace(std::move(key), opened);
    return opened;
}

int FontLibrary::width_px(Font const& font, std::string_view utf8)
{
    TTF_Font* opened = face(font);
    if (!opened)
        return static_cast<int>(utf8.size()) * font.em_pixels() / 2;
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
    TTF_Font* opened = face(font);
    if (!opened)
        return font.em_pixels() * 6 / 5;
    return TTF_FontLineSkip(opened);
}

}
