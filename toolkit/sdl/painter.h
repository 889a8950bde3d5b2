// Paints a form as it stands onto a renderer. Painting never changes state.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/form.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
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
    // the tooltip when one stands: the whole window, or only the pixels of the area given, which
    // then come out as a whole paint would make them. Text and pictures are kept as textures of
    // the renderer between paints, so a repaint of an unchanged form renders no glyphs. The form
    // is only read.
    void paint(Form const&, SDL_Renderer*, std::optional<SDL_Rect> area = {});

    // The pixels that hold everything drawn for an area of the form in twips, a control's
    // rounding and the text that may stand a pixel outside its box included.
    static SDL_Rect pixel_area(Rect const& twips);

    // Destroys the textures made so far. The renderer owns its textures and frees them itself
    // when it is destroyed, so a painter may outlive its renderer; painting onto another renderer
    // starts afresh. Call this before destroying a renderer if another may later be created at
    // the same address and painted onto with this painter.
    void release_textures();

    // Of the text blocks the latest paint did not use, the most recently used are kept up to this
    // many bytes of pixels, so going back to a screen seen a moment ago renders little, while
    // captions that change all the time (counts, messages) and screens left long ago do not pile
    // up. The blocks the latest paint used are always kept: each screen needs its own.
    static constexpr std::size_t unused_text_budget = std::size_t(256) << 10;
    // The bytes of pixels held in text blocks, for tests and measurements.
    std::size_t text_bytes() const { return m_text_bytes; }

private:
    // All the text of one label (or the tooltip) as it stands, drawn once into one picture: its
    // words placed and clipped to the box, over the back colour when the box is opaque.
    struct TextBlockKey {
        TTF_Font* face { nullptr };
        Colour fore { 0 };
        std::optional<Colour> back;
        Alignment alignment { Alignment::Left };
        AutoSize auto_size { AutoSize::Off };
        int width { 0 };
        int height { 0 };
        std::string caption;
        bool operator==(TextBlockKey const&) const = default;
    };
    struct TextBlockKeyHash {
        std::size_t operator()(TextBlockKey const&) const;
    };
    struct TextBlock {
        SDL_Texture* texture { nullptr };
        std::uint64_t last_used { 0 };
        std::size_t bytes { 0 }; // of the texture's pixels
    };
    using TextCache = std::unordered_map<TextBlockKey, TextBlock, TextBlockKeyHash>;

    void use_renderer(SDL_Renderer*);
    void paint_label(Label const&);
    void paint_button(Button const&);
    void paint_picture(Picture const&);
    SDL_Texture* make_texture(std::string const& image);
    void paint_shape(Shape const&);
    void paint_tooltip(Tooltip const&, int window_width, int window_height);
    void draw_text_block(TextBlockKey, Font const&, int x, int y);
    SDL_Texture* compose(TextBlockKey const&, Font const&);
    void forget_unused_text();

    FontLibrary& m_fonts;
    ImageLibrary& m_images;
    SDL_Renderer* m_renderer { nullptr };
    std::uint64_t m_paints { 0 };
    TextCache m_text;
    std::size_t m_text_bytes { 0 };
    std::map<std::string, SDL_Texture*, std::less<>> m_pictures;
};

}
