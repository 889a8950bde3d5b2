// Paints a form as it stands onto a renderer. Painting never changes state.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/form.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace toolkit::sdl {

class FontLibrary;
class ImageLibrary;

class Painter {
public:
    Painter(FontLibrary&, ImageLibrary&);
    ~Painter();
    Painter(Painter const&) = delete;
    Painter& operator=(Painter const&) = delete;

    // Paints every shown control that meets the window, from the bottom of the stacking up, and
    // the tooltip when one stands; the whole window is painted. Text and pictures are kept as
    // textures of the renderer between paints, so a repaint of an unchanged form renders no
    // glyphs. The form is only read.
    void paint(Form const&, SDL_Renderer*);

    // Destroys the textures made so far. The renderer owns its textures and frees them itself
    // when it is destroyed, so a painter may outlive its renderer; painting onto another renderer
    // starts afresh. Call this before destroying a renderer if another may later be created at
    // the same address and painted onto with this painter.
    void release_textures();

private:
    struct TextKey {
        TTF_Font* face { nullptr };
        Colour colour { 0 };
        std::string text;
        bool operator==(TextKey const&) const = default;
    };
    struct TextKeyHash {
        std::size_t operator()(TextKey const&) const;
    };
    struct Texture {
        SDL_Texture* texture { nullptr };
        int width { 0 };
        int height { 0 };
        // Where the text's pen starts inside the texture: SDL_ttf widens the picture leftwards
        // and upwards for glyphs that reach past the pen's start or above the face's ascent.
        int origin_x { 0 };
        int origin_y { 0 };
        std::uint64_t last_used { 0 };
    };

    void use_renderer(SDL_Renderer*);
    void paint_label(Label const&, Rect const& window);
    void paint_picture(Picture const&);
    void paint_shape(Shape const&);
    void paint_tooltip(Tooltip const&, int window_width, int window_height);
    void draw_text(TTF_Font*, Colour, std::string_view, int x, int y);
    Texture const* text_texture(TTF_Font*, Colour, std::string_view);
    void forget_unused_text();

    FontLibrary& m_fonts;
    ImageLibrary& m_images;
    SDL_Renderer* m_renderer { nullptr };
    std::uint64_t m_paints { 0 };
    std::unordered_map<TextKey, Texture, TextKeyHash> m_text;
    std::map<std::string, SDL_Texture*, std::less<>> m_pictures;
};

}
