// Typefaces found through fontconfig by the names the window description uses, opened with SDL_ttf.
#pragma once

#include "toolkit/text_measure.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

struct _FcConfig;

namespace toolkit::sdl {

class FontLibrary final : public TextMeasure {
public:
    // Loads the family aliases and opens SDL_ttf; needs no display.
    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(FontLibrary const&) = delete;
    FontLibrary& operator=(FontLibrary const&) = delete;

    // The opened face for a request; a missing family falls back to the nearest sans, never fails.
    // Null only when the machine has no usable font file at all. The library owns the face.
    TTF_Font* face(Font const&);
    // The file fontconfig chose for a request, for tests and diagnostics.
    std::string file_for(Font const&);

    // Both measure as the painter draws: the advance with kerning, and the face's line skip.
    // Without any font file they fall back to rough figures from the em size.
    // The pixel size a request is drawn at: its em height, less for the stand-ins that draw
    // wider than the typeface the window was laid out with.
    static int pixel_size(Font const&);

    int width_px(Font const&, std::string_view utf8) override;
    int line_height_px(Font const&) override;

private:
    struct Choice {
        std::string file;
        int index { 0 };
        bool synthetic_bold { false };
    };
    using FontKey = std::tuple<std::string, int, Weight>;

    Choice const& choice(Font const&);
    Choice resolve(Font const&) const;

    bool m_ttf_ready { false };
    _FcConfig* m_config { nullptr };
    std::map<FontKey, Choice> m_choices;
    // Faces by file, pixel size and synthetic bold: one open face however many requests share it.
    std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> m_faces;
    std::unordered_map<TTF_Font*, std::unordered_map<std::string, int>> m_widths;
};

}
