// Typefaces found through fontconfig by the names the window description uses, opened with SDL_ttf.
#pragma once

#include "toolkit/text_measure.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace toolkit::sdl {

class FontLibrary final : public TextMeasure {
public:
    // Loads the family aliases and opens SDL_ttf; needs no display.
    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(FontLibrary const&) = delete;
    FontLibrary& operator=(FontLibrary const&) = delete;

    // The opened face for a request; a missing family falls back to the nearest sans, never fails.
    TTF_Font* face(Font const&);
    // The file fontconfig chose for a request, for tests and diagnostics.
    std::string file_for(Font const&);

    int width_px(Font const&, std::string_view utf8) override;
    int line_height_px(Font const&) override;
};

}
