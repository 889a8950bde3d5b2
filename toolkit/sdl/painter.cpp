// Painting of labels, pictures, shapes and the tooltip onto an SDL renderer, with cached textures.
#include "toolkit/sdl/painter.h"

#include "toolkit/sdl/fonts.h"
#include "toolkit/sdl/images.h"
#include "toolkit/utf8.h"
#include "toolkit/wrap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>
#include <vector>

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
// The desktop's push button: its face colour, a dark frame (twice as thick round the default
// button), the caption centred in the desktop's control font.
constexpr Colour button_face = 0xF0F0F0;
constexpr Colour button_frame = 0x707070;
constexpr Colour button_text = 0x000000;
Font const button_font {};
// Below and right of the pointer's tip, clear of the arrow, with the text inset from the border.
constexpr int tooltip_offset_x = 4;
constexpr int tooltip_offset_y = 20;
constexpr int tooltip_padding_x = 3;
constexpr int tooltip_padding_y = 1;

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

// The pen's start within the picture SDL_ttf renders for the text: its first glyph may reach
// left of the pen, and accented capitals above the ascent, and the picture grows to hold them.
SDL_Point text_origin(TTF_Font* face, std::string_view text)
{
    SDL_Point origin { 0, 0 };
    int const ascent = TTF_FontAscent(face);
    int pen = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = utf8::next(text, i);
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

std::size_t Painter::TextBlockKeyHash::operator()(TextBlockKey const& key) const
{
    std::size_t hash = std::hash<std::string> {}(key.caption);
    auto mix = [&](std::size_t value) { hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2); };
    mix(std::hash<void*> {}(key.face));
    mix(key.fore);
    mix(key.back ? *key.back + 1 : 0);
    mix(std::size_t(key.width) << 20 ^ std::size_t(key.height) << 4 ^ std::size_t(key.alignment) << 1 ^ std::size_t(key.auto_size));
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
    m_text_bytes = 0;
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
    m_text_bytes = 0;
    m_pictures.clear();
    m_renderer = renderer;
}

SDL_Rect Painter::pixel_area(Rect const& twips)
{
    constexpr int margin = 2;
    SDL_Rect area = pixel_rect(twips);
    return { area.x - margin, area.y - margin, area.w + 2 * margin, area.h + 2 * margin };
}

void Painter::paint(Form const& form, SDL_Renderer* renderer, std::optional<SDL_Rect> area)
{
    if (!renderer)
        return;
    use_renderer(renderer);
    ++m_paints;

    Rect const window { 0, 0, form.rect().width, form.rect().height };
    // Every control is still visited, clipped, so the text textures in use stay known.
    SDL_RenderSetClipRect(m_renderer, area ? &*area : nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    set_draw_colour(m_renderer, window_back);
    if (area)
        SDL_RenderFillRect(m_renderer, &*area);
    else
        SDL_RenderClear(m_renderer);

    for (Control const* control : form.stacking() | std::views::reverse) {
        if (!control->is_shown() || control->bounds().intersected(window).is_empty())
            continue;
        switch (control->kind()) {
        case ControlKind::Label:
            paint_label(static_cast<Label const&>(*control));
            break;
        case ControlKind::Picture:
            paint_picture(static_cast<Picture const&>(*control));
            break;
        case ControlKind::Shape:
            paint_shape(static_cast<Shape const&>(*control));
            break;
        case ControlKind::Button:
            paint_button(static_cast<Button const&>(*control));
            break;
        }
    }

    if (auto tooltip = form.tooltip())
        paint_tooltip(*tooltip, to_pixels(window.width), to_pixels(window.height));
    forget_unused_text();
}

void Painter::paint_label(Label const& label)
{
    SDL_Rect const place = pixel_rect(label.bounds());
    bool const opaque = label.style().back_style == BackStyle::Opaque;
    Font const& font = label.font();
    // Spaces alone leave no ink: such a caption (a panel's ground) is its box's fill, no text block.
    bool const blank = label.caption().find_first_not_of(' ') == std::string::npos;
    TTF_Font* face = blank ? nullptr : m_fonts.face(font);
    if (!face) {
        if (opaque) {
            set_draw_colour(m_renderer, label.back_colour());
            SDL_RenderFillRect(m_renderer, &place);
        }
        return;
    }

    // An auto-sized label is as tall as its line, whatever height it was stored with.
    TextBlockKey key { face, label.fore_colour(), {}, label.style().alignment, label.style().auto_size, place.w, place.h, label.caption() };
    if (key.auto_size == AutoSize::On)
        key.height = std::max(place.h, m_fonts.line_height_px(font));
    if (opaque) {
        if (key.height == place.h) {
            key.back = label.back_colour();
        } else {
            set_draw_colour(m_renderer, label.back_colour());
            SDL_RenderFillRect(m_renderer, &place);
        }
    }
    draw_text_block(std::move(key), font, place.x, place.y);
}

void Painter::paint_button(Button const& button)
{
    SDL_Rect const place = pixel_rect(button.bounds());
    set_draw_colour(m_renderer, button_frame);
    SDL_RenderFillRect(m_renderer, &place);
    int const frame = button.is_default() ? 2 : 1;
    SDL_Rect const face { place.x + frame, place.y + frame, place.w - 2 * frame, place.h - 2 * frame };
    if (face.w <= 0 || face.h <= 0)
        return;
    set_draw_colour(m_renderer, button_face);
    SDL_RenderFillRect(m_renderer, &face);
    TTF_Font* text_face = button.caption().empty() ? nullptr : m_fonts.face(button_font);
    if (!text_face)
        return;
    int const line = std::min(face.h, m_fonts.line_height_px(button_font));
    draw_text_block({ text_face, button_text, {}, Alignment::Centre, AutoSize::Off, face.w, line, button.caption() },
        button_font, face.x, face.y + (face.h - line) / 2);
}

void Painter::paint_picture(Picture const& picture)
{
    SDL_Rect const place = pixel_rect(picture.rect());
    auto it = m_pictures.find(picture.image());
    if (it == m_pictures.end()) {
        it = m_pictures.emplace(picture.image(), make_texture(picture.image())).first;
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

SDL_Texture* Painter::make_texture(std::string const& image)
{
    StoredPicture const* stored = m_images.picture(image);
    if (!stored)
        return nullptr;
    // The built-in pixels go straight into the texture, with no picture in between: they are
    // already in the window surface's own layout (32-bit xRGB), whose copies and blends take
    // SDL's fast paths. Opaque pictures (the background) are copied, not blended.
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, stored->opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
        SDL_TEXTUREACCESS_STATIC, stored->width, stored->height);
    if (!texture)
        return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, stored->pixels.data(), stored->width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, stored->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    m_images.copied(image);
    return texture;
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
    if (face) {
        draw_text_block({ face, tooltip_text, {}, Alignment::Left, AutoSize::On, text_width, text_height, tooltip.text },
            tooltip_font, box.x + 1 + tooltip_padding_x, box.y + 1 + tooltip_padding_y);
    }
}

SDL_Texture* Painter::compose(TextBlockKey const& key, Font const& font)
{
    if (key.width <= 0 || key.height <= 0)
        return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, key.back ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    if (!block)
        return nullptr;
    // A transparent block starts as the ink's colour at no coverage, so that blending each word
    // onto it leaves the ink's colour with the words' coverage as alpha.
    Colour const ground = key.back.value_or(key.fore);
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, red_of(ground), green_of(ground), blue_of(ground), key.back ? 0xFF : 0));

    SDL_Color const ink { red_of(key.fore), green_of(key.fore), blue_of(key.fore), 0xFF };
    auto place_text = [&](std::string_view text, int x, int y) {
        if (text.empty())
            return;
        std::string const owned(text);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(key.face, owned.c_str(), ink);
        if (!rendered)
            return;
        SDL_Point const origin = text_origin(key.face, owned);
        SDL_Rect at { x - origin.x, y - origin.y, 0, 0 };
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(rendered, nullptr, block, &at);
        SDL_FreeSurface(rendered);
    };

    if (key.auto_size == AutoSize::On) {
        place_text(key.caption, 0, 0);
    } else {
        // Each word at the place the wrap measured for it, so runs of spaces place text exactly.
        auto measure = [&](std::string_view text) { return m_fonts.width_px(font, text); };
        int const line_height = m_fonts.line_height_px(font);
        int y = 0;
        for (auto const& line : wrap_text(key.caption, key.width, measure)) {
            if (y >= key.height)
                break;
            int const x = key.alignment == Alignment::Centre ? (key.width - line.width) / 2 : 0;
            for (auto const& word : line.words)
                place_text(word.text, x + word.x, y);
            y += line_height;
        }
    }

    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, block);
    SDL_FreeSurface(block);
    if (texture)
        SDL_SetTextureBlendMode(texture, key.back ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

void Painter::draw_text_block(TextBlockKey key, Font const& font, int x, int y)
{
    auto it = m_text.find(key);
    if (it == m_text.end()) {
        SDL_Texture* texture = compose(key, font);
        std::size_t const bytes = texture ? std::size_t(key.width) * std::size_t(key.height) * 4 : 0;
        m_text_bytes += bytes;
        it = m_text.emplace(std::move(key), TextBlock { texture, 0, bytes }).first;
    }
    it->second.last_used = m_paints;
    if (!it->second.texture)
        return;
    SDL_Rect const target { x, y, it->first.width, it->first.height };
    SDL_RenderCopy(m_renderer, it->second.texture, nullptr, &target);
}

void Painter::forget_unused_text()
{
    if (m_text_bytes <= unused_text_budget)
        return;
    std::vector<TextCache::iterator> unused;
    std::size_t unused_bytes = 0;
    for (auto it = m_text.begin(); it != m_text.end(); ++it) {
        if (it->second.last_used != m_paints) {
            unused.push_back(it);
            unused_bytes += it->second.bytes;
        }
    }
    if (unused_bytes <= unused_text_budget)
        return;
    std::ranges::sort(unused, std::greater {}, [](auto it) { return it->second.last_used; });
    std::size_t kept = 0;
    for (auto it : unused) {
        kept += it->second.bytes;
        if (kept <= unused_text_budget)
            continue;
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        m_text_bytes -= it->second.bytes;
        m_text.erase(it);
    }
}

}
