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
    // Loads the substitutes as fontconfig aliases, adds the folders, and opens SDL_ttf; needs no
    // display. Without substitutes every family is looked up as asked.
    explicit FontLibrary(Typefaces const& = {});
    ~FontLibrary() override;
    FontLibrary(FontLibrary const&) = delete;
    FontLibrary& operator=(FontLibrary const&) = delete;

    // The opened face for a request; a missing family falls back to the nearest sans, never fails.
    // Null only when the machine has no usable font file at all. The library owns the face.
    TTF_Font* face(Font const&);
    // The file fontconfig chose for a request, for tests and diagnostics.
    std::string file_for(Font const&);

    // The pixel size a request is drawn at: its em height, scaled for a family stood in for.
    int pixel_size(Font const&) const;

    // The advance with kerning, as the painter draws it. Without any font file, a rough figure
    // from the em size.
    int width_px(Font const&, std::string_view utf8) override;
    // The desktop's line: the chosen file's Windows ascent plus descent (its OS/2 table), each
    // rounded at the asked em height. A file without that table gives SDL_ttf's line skip, scaled
    // back to the asked size; no file at all, a rough figure from the em size.
    int line_height_px(Font const&) override;

private:
    // From a file's OS/2 table, in font units; zero when the file has none.
    struct LineMetrics {
        int units_per_em { 0 };
        int win_ascent { 0 };
        int win_descent { 0 };
    };
    struct Choice {
        std::string file;
        int index { 0 };
        bool synthetic_bold { false };
        LineMetrics line;
    };
    using FontKey = std::tuple<std::string, int, Weight>;

    Choice const& choice(Font const&);
    LineMetrics const& line_metrics(std::string const& file, int index);
    Choice resolve(Font const&) const;
    double scale_of(Font const&) const;

    bool m_ttf_ready { false };
    _FcConfig* m_config { nullptr };
    std::vector<Substitute> m_substitutes;
    std::map<FontKey, Choice> m_choices;
    // By file and face index: the figures belong to the file, whatever size it is asked at.
    std::map<std::pair<std::string, int>, LineMetrics> m_line_metrics;
    // Faces by file, pixel size and synthetic bold: one open face however many requests share it.
    std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> m_faces;
    std::unordered_map<TTF_Font*, std::unordered_map<std::string, int>> m_widths;
};

}
