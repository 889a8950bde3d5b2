// Painting of labels, pictures, shapes and the tooltip onto an SDL renderer, with cached textures.
#include "toolkit/sdl/painter.h"

#include "toolkit/sdl/fonts.h"
#include "toolkit/sdl/images.h"
#include "toolkit/wrap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

namespace toolkit::sdl {

namespace {

// What shows where no control covers the window: the desktop's face colour.
constexpr Colour window_back = 0xF0F0F0;
constexpr Colour picture_border = 0x000000;

// The desktop's tooltip: pale yellow with a thin dark border and black Tahoma 8.25.
constexpr Colour tooltip_back = 0xE1FFFF;
constexpr Colour tooltip_border = 0x000000;
constexpr Colour tooltip_text = 0x000000;
Font const tooltip_font { "Tahoma", 8.25, Weight::Regular };
// Below and right of the pointer's tip, clear of the arrow, with the text inset from the border.
constexpr int tooltip_offset_x = 4;
constexpr int tooltip_offset_y = 20;
constexpr int tooltip_padding_x = 3;
constexpr int tooltip_padding_y = 1;

// Text textures not used by the latest paint are let go once there are more than this many, so
// captions that change all the time (counts, messages) do not pile up.
constexpr std::size_t text_cache_limit = 1024;

// Edges round to the nearest pixel each, so neighbouring controls meet without gaps.
SDL_Rect pixel_rect(Rect const& twips)
{
    int left = to_pixels(twips.left);
    int top = to_pixels(twips.top);
    return { left, top, to_pixels(twips.right()) - left, to_pixels(twips.bottom()) - top };
}

void set_draw_colour(SDL_Renderer* renderer, Colour colour)
{
    SDL_SetRenderDrawColor(renderer, red_of(colour), green_of(colour), blue_of(colour), 0xFF);
}

// Fills a rectangle with corners rounded at the given radius, one pixel row at a time.
void fill_rounded_rect(SDL_Renderer* renderer, SDL_Rect const& rect, int radius)
{
    if (rect.w <= 0 || rect.h <= 0)
        return;
    radius = std::clamp(radius, 0, std::min(rect.w, rect.h) / 2);
    for (int row = 0; row < rect.h; ++row) {
        int inset = 0;
        int from_edge = std::min(row, rect.h - 1 - row);
        if (from_edge < radius) {
            double dy = radius - from_edge - 0.5;
            inset = static_cast<int>(std::lround(radius - std::sqrt(double(radius) * radius - dy * dy)));
        }
        SDL_Rect span { rect.x + inset, rect.y + row, rect.w - 2 * inset, 1 };
        if (span.w > 0)
            SDL_RenderFillRect(renderer, &span);
    }
}

// The next code point of UTF-8 text; a broken sequence reads as its lead byte.
char32_t next_code_point(std::string_view text, std::size_t& i)
{
    auto const lead = static_cast<unsigned char>(text[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra ? lead & (0x3F >> extra) : lead;
    for (; extra > 0 && i < text.size(); --extra)
        code = code << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return code;
}

// The pen's start within the picture SDL_ttf renders for the text: its first glyph may reach
// left of the pen, and accented capitals above the ascent, and the picture grows to hold them.
SDL_Point text_origin(TTF_Font* face, std::string_view text)
{
    SDL_Point origin { 0, 0 };
    int const ascent = TTF_FontAscent(face);
    int pen = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = next_code_point(text, i);
        int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
        if (TTF_GlyphMetrics32(face, code, &min_x, &max_x, &min_y, &max_y, &advance) != 0)
            continue;
        origin.x = std::max(origin.x, -(pen + min_x));
        origin.y = std::max(origin.y, max_y - ascent);
        pen += advance;
    }
    return origin;
}

}

std::size_t Painter::TextKeyHash::operator()(TextKey const& key) const
{
    std::size_t hash = std::hash<std::string> {}(key.text);
    hash ^= std::hash<void*> {}(key.face) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    hash ^= std::hash<Colour> {}(key.colour) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

Painter::Painter(FontLibrary& fonts, ImageLibrary& images)
    : m_fonts(fonts)
    , m_images(images)
{
}

// The textures belong to the renderer, which may already be gone: SDL frees them with it.
Painter::~Painter() = default;

void Painter::release_textures()
{
    for (auto& [key, entry] : m_text)
        SDL_DestroyTexture(entry.texture);
    m_text.clear();
    for (auto& [name, texture] : m_pictures) {
        if (texture)
            SDL_DestroyTexture(texture);
    }
    m_pictures.clear();
}

void Painter::use_renderer(SDL_Renderer* renderer)
{
    if (renderer == m_renderer)
        return;
    // Textures of another renderer cannot be drawn here, and may be freed already.
    m_text.clear();
    m_pictures.clear();
    m_renderer = renderer;
}

void Painter::paint(Form const& form, SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    use_renderer(renderer);
    ++m_paints;

    Rect const window { 0, 0, form.rect().width, form.rect().height };
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    set_draw_colour(m_renderer, window_back);
    SDL_RenderClear(m_renderer);

    for (Control const* control : form.stacking() | std::views::reverse) {
        if (!control->is_shown() || control->bounds().intersected(window).is_empty())
            continue;
        switch (control->kind()) {
        case ControlKind::Label:
            paint_label(static_cast<Label const&>(*control), window);
            break;
        case ControlKind::Picture:
            paint_picture(static_cast<Picture const&>(*control));
            break;
        case ControlKind::Shape:
            paint_shape(static_cast<Shape const&>(*control));
            break;
        case ControlKind::Button:
            // The form's buttons stand out of view; none is ever drawn.
            break;
        }
    }

    if (auto tooltip = form.tooltip())
        paint_tooltip(*tooltip, to_pixels(window.width), to_pixels(window.height));
    forget_unused_text();
}

void Painter::paint_label(Label const& label, Rect const& window)
{
    SDL_Rect const place = pixel_rect(label.bounds());
    if (label.style().back_style == BackStyle::Opaque) {
        set_draw_colour(m_renderer, label.back_colour());
        SDL_RenderFillRect(m_renderer, &place);
    }
    if (label.caption().empty())
        return;
    Font const& font = label.font();
    TTF_Font* face = m_fonts.face(font);
    if (!face)
        return;
    int const line_height = m_fonts.line_height_px(font);
    bool const auto_sized = label.style().auto_size == AutoSize::On;

    // An auto-sized label is as tall as its line, whatever height it was stored with.
    SDL_Rect clip = place;
    if (auto_sized)
        clip.h = std::max(clip.h, line_height);
    SDL_Rect const window_px = pixel_rect(window);
    if (!SDL_IntersectRect(&clip, &window_px, &clip))
        return;
    SDL_RenderSetClipRect(m_renderer, &clip);

    if (auto_sized) {
        draw_text(face, label.fore_colour(), label.caption(), place.x, place.y);
    } else {
        auto measure = [&](std::string_view text) { return m_fonts.width_px(font, text); };
        auto lines = wrap_text(label.caption(), place.w, measure);
        int y = place.y;
        for (auto const& line : lines) {
            if (y >= clip.y + clip.h)
                break;
            int x = place.x;
            if (label.style().alignment == Alignment::Centre)
                x += (place.w - line.width) / 2;
            for (auto const& word : line.words)
                draw_text(face, label.fore_colour(), word.text, x + word.x, y);
            y += line_height;
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void Painter::paint_picture(Picture const& picture)
{
    SDL_Rect const place = pixel_rect(picture.rect());
    auto it = m_pictures.find(picture.image());
    if (it == m_pictures.end()) {
        SDL_Texture* texture = nullptr;
        if (SDL_Surface* surface = m_images.surface(picture.image())) {
            // Textures in the window surface's own layout (32-bit xRGB) copy and blend along
            // SDL's fast paths; opaque pictures (the background) are copied, not blended.
            bool const opaque = m_images.opacity(picture.image()) == Opacity::Opaque;
            if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0)) {
                texture = SDL_CreateTextureFromSurface(m_renderer, converted);
                SDL_FreeSurface(converted);
            }
            if (texture)
                SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        it = m_pictures.emplace(picture.image(), texture).first;
    }
    if (SDL_Texture* texture = it->second) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_Rect const target { place.x, place.y, width, height };
        SDL_RenderCopy(m_renderer, texture, nullptr, &target);
    }
    if (picture.border_style() == BorderStyle::Single) {
        set_draw_colour(m_renderer, picture_border);
        SDL_RenderDrawRect(m_renderer, &place);
    }
}

void Painter::paint_shape(Shape const& shape)
{
    SDL_Rect const place = pixel_rect(shape.bounds());
    // The desktop's rounded rectangle: corners of about a sixth of the shorter side.
    int const radius = static_cast<int>(std::lround(std::min(place.w, place.h) / 6.0));
    set_draw_colour(m_renderer, shape.border_colour());
    fill_rounded_rect(m_renderer, place, radius);
    set_draw_colour(m_renderer, shape.fill_colour());
    fill_rounded_rect(m_renderer, { place.x + 1, place.y + 1, place.w - 2, place.h - 2 }, radius - 1);
}

void Painter::paint_tooltip(Tooltip const& tooltip, int window_width, int window_height)
{
    TTF_Font* face = m_fonts.face(tooltip_font);
    int const text_width = m_fonts.width_px(tooltip_font, tooltip.text);
    int const text_height = m_fonts.line_height_px(tooltip_font);
    SDL_Rect box { to_pixels(tooltip.anchor.x) + tooltip_offset_x, to_pixels(tooltip.anchor.y) + tooltip_offset_y,
        text_width + 2 * tooltip_padding_x + 2, text_height + 2 * tooltip_padding_y + 2 };
    box.x = std::max(0, std::min(box.x, window_width - box.w));
    box.y = std::max(0, std::min(box.y, window_height - box.h));

    set_draw_colour(m_renderer, tooltip_back);
    SDL_RenderFillRect(m_renderer, &box);
    set_draw_colour(m_renderer, tooltip_border);
    SDL_RenderDrawRect(m_renderer, &box);
    if (face)
        draw_text(face, tooltip_text, tooltip.text, box.x + 1 + tooltip_padding_x, box.y + 1 + tooltip_padding_y);
}

Painter::Texture const* Painter::text_texture(TTF_Font* face, Colour colour, std::string_view text)
{
    TextKey key { face, colour, std::string(text) };
    if (auto it = m_text.find(key); it != m_text.end()) {
        it->second.last_used = m_paints;
        return &it->second;
    }
    Texture made;
    made.last_used = m_paints;
    SDL_Color const ink { red_of(colour), green_of(colour), blue_of(colour), 0xFF };
    if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, key.text.c_str(), ink)) {
        made.texture = SDL_CreateTextureFromSurface(m_renderer, rendered);
        made.width = rendered->w;
        made.height = rendered->h;
        SDL_Point origin = text_origin(face, key.text);
        made.origin_x = origin.x;
        made.origin_y = origin.y;
        SDL_FreeSurface(rendered);
        if (made.texture)
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    return &m_text.emplace(std::move(key), made).first->second;
}

void Painter::draw_text(TTF_Font* face, Colour colour, std::string_view text, int x, int y)
{
    if (text.empty())
        return;
    Texture const* texture = text_texture(face, colour, text);
    if (!texture || !texture->texture)
        return;
    SDL_Rect const target { x - texture->origin_x, y - texture->origin_y, texture->width, texture->height };
    SDL_RenderCopy(m_renderer, texture->texture, nullptr, &target);
}

void Painter::forget_unused_text()
{
    if (m_text.size() <= text_cache_limit)
        return;
    std::erase_if(m_text, [&](auto const& entry) {
        if (entry.second.last_used == m_paints)
            return false;
        if (entry.second.texture)
            SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}
