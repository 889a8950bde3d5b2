// The painter and the picture decoding, checked on pixels of small forms painted offscreen.
#include "app/form1.h"
#include "app/typefaces.h"
#include "quiz/bank.h"
#include "support/scripted_random.h"
#include "toolkit/form.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/sdl/images.h"
#include "toolkit/sdl/painter.h"
#include "tools/picture_decoding.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace toolkit;
using toolkit::sdl::FontLibrary;
using toolkit::sdl::ImageLibrary;
using toolkit::sdl::Painter;

namespace {

using Bytes = std::vector<unsigned char>;

struct Rgb {
    std::uint8_t r { 0 };
    std::uint8_t g { 0 };
    std::uint8_t b { 0 };
    bool operator==(Rgb const&) const = default;
};

std::ostream& operator<<(std::ostream& out, Rgb const& c)
{
    return out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

constexpr Rgb rgb_of(Colour c) { return { red_of(c), green_of(c), blue_of(c) }; }

// ---- Small pictures written in memory, in the formats the game embeds ----

void put16(Bytes& out, unsigned v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// rows[y][x] is a palette index; '.' in the row strings is index 0, '#' index 1, 'o' index 2.
using Rows = std::vector<std::string>;

int index_of(char c) { return c == '#' ? 1 : c == 'o' ? 2 : 0; }

// A 24-bit bitmap through SDL's own writer.
Bytes bmp(Rows const& rows, std::vector<Rgb> const& palette)
{
    int const w = int(rows[0].size());
    int const h = int(rows.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgb c = palette[index_of(rows[y][x])];
            SDL_Rect px { x, y, 1, 1 };
            SDL_FillRect(surface, &px, SDL_MapRGB(surface->format, c.r, c.g, c.b));
        }
    }
    Bytes out(1 << 16);
    SDL_RWops* stream = SDL_RWFromMem(out.data(), int(out.size()));
    SDL_SaveBMP_RW(surface, stream, 0);
    out.resize(std::size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return out;
}

// A one-frame GIF with a four-colour palette and an optional transparent index. The codes stay
// three bits wide because a clear code comes before the table could grow.
Bytes gif(Rows const& rows, std::vector<Rgb> palette, std::optional<int> transparent)
{
    int const w = int(rows[0].size());
    int const h = int(rows.size());
    palette.resize(4);
    Bytes out { 'G', 'I', 'F', '8', '9', 'a' };
    put16(out, w);
    put16(out, h);
    out.insert(out.end(), { 0x81, 0, 0 }); // a global table of four colours
    for (Rgb c : palette)
        out.insert(out.end(), { c.r, c.g, c.b });
    out.insert(out.end(), { 0x21, 0xF9, 4, std::uint8_t(transparent ? 1 : 0), 0, 0, std::uint8_t(transparent.value_or(0)), 0 });
    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, w);
    put16(out, h);
    out.push_back(0);

    int const min_code_size = 2;
    int const clear = 1 << min_code_size;
    std::vector<int> codes;
    int since_clear = 0;
    for (auto const& row : rows) {
        for (char c : row) {
            if (since_clear % (clear - 2) == 0)
                codes.push_back(clear);
            codes.push_back(index_of(c));
            ++since_clear;
        }
    }
    codes.push_back(clear + 1);
    Bytes data;
    std::uint32_t bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= std::uint32_t(code) << count;
        count += min_code_size + 1;
        while (count >= 8) {
            data.push_back(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        data.push_back(bits & 0xFF);
    out.push_back(min_code_size);
    for (std::size_t i = 0; i < data.size(); i += 255) {
        std::size_t n = std::min<std::size_t>(255, data.size() - i);
        out.push_back(std::uint8_t(n));
        out.insert(out.end(), data.begin() + i, data.begin() + i + n);
    }
    out.insert(out.end(), { 0, 0x3B });
    return out;
}

// A one-image icon, 24 bits a pixel, whose AND mask marks the '.' pixels transparent.
Bytes ico(Rows const& rows, std::vector<Rgb> const& palette)
{
    int const w = int(rows[0].size());
    int const h = int(rows.size());
    int const colour_stride = (w * 3 + 3) / 4 * 4;
    int const mask_stride = ((w + 31) / 32) * 4;
    std::uint32_t const image_size = 40 + colour_stride * h + mask_stride * h;
    Bytes out;
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    out.insert(out.end(), { std::uint8_t(w), std::uint8_t(h), 0, 0 });
    put16(out, 1);
    put16(out, 24);
    put32(out, image_size);
    put32(out, 22);
    put32(out, 40);
    put32(out, w);
    put32(out, 2 * h);
    put16(out, 1);
    put16(out, 24);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            Rgb c = palette[index_of(rows[y][x])];
            out.insert(out.end(), { c.b, c.g, c.r });
        }
        out.resize(out.size() + colour_stride - w * 3);
    }
    for (int y = h - 1; y >= 0; --y) {
        Bytes mask(mask_stride, 0);
        for (int x = 0; x < w; ++x) {
            if (rows[y][x] == '.')
                mask[x / 8] |= 0x80 >> (x % 8);
        }
        out.insert(out.end(), mask.begin(), mask.end());
    }
    return out;
}

constexpr Rgb red { 0xFF, 0, 0 };
constexpr Rgb white { 0xFF, 0xFF, 0xFF };
constexpr Rgb blue { 0, 0, 0xFF };

// A 4 x 4 picture: a red frame round a blue middle, its four corners left out.
Rows const ring { ".##.", "#oo#", "#oo#", ".##." };
std::vector<Rgb> const ring_palette { white, red, blue };

FontLibrary& fonts()
{
    static FontLibrary library(app::typefaces());
    return library;
}

// The pictures as the build embeds them: decoded as the build decodes them; bytes that do not
// decode are kept as they are, for the library to refuse.
class PictureBytes {
public:
    void add(std::string name, Bytes bytes)
    {
        if (auto decoded = tools::decode_picture(bytes))
            bytes = sdl::StoredPicture::store(decoded->width, decoded->height, decoded->argb);
        m_files[std::move(name)] = std::move(bytes);
    }
    std::span<const unsigned char> operator()(std::string_view name)
    {
        ++m_lookups[std::string(name)];
        auto it = m_files.find(std::string(name));
        if (it == m_files.end())
            return {};
        return it->second;
    }
    int lookups(std::string const& name) const { return m_lookups.contains(name) ? m_lookups.at(name) : 0; }

private:
    std::map<std::string, Bytes> m_files;
    std::map<std::string, int> m_lookups;
};

// ---- Decoding ----

struct Rgba {
    Rgb rgb;
    std::uint8_t a;
};

Rgba rgba_at(SDL_Surface* surface, int x, int y)
{
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8 const*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    return { { Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel) }, Uint8(pixel >> 24) };
}

struct DecodeCase {
    char const* name;
    Bytes bytes;
    bool corners_transparent;
};

void PrintTo(DecodeCase const& c, std::ostream* os) { *os << c.name; }

class Decodes : public testing::TestWithParam<DecodeCase> { };

TEST_P(Decodes, IntoRgbaWithTransparencyAsAlpha)
{
    auto const& sample = GetParam();
    PictureBytes files;
    files.add(sample.name, sample.bytes);
    ImageLibrary images(std::ref(files));
    SDL_Surface* surface = images.surface(sample.name);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    ASSERT_EQ(surface->w, 4);
    ASSERT_EQ(surface->h, 4);
    EXPECT_EQ(rgba_at(surface, 1, 0).rgb, red);
    EXPECT_EQ(rgba_at(surface, 1, 0).a, 0xFF);
    EXPECT_EQ(rgba_at(surface, 2, 2).rgb, blue);
    EXPECT_EQ(rgba_at(surface, 0, 0).a, sample.corners_transparent ? 0 : 0xFF);
    EXPECT_EQ(rgba_at(surface, 3, 3).a, sample.corners_transparent ? 0 : 0xFF);
    EXPECT_EQ(images.opacity(sample.name), sample.corners_transparent ? sdl::Opacity::Translucent : sdl::Opacity::Opaque);
}

INSTANTIATE_TEST_SUITE_P(Formats, Decodes,
    testing::Values(DecodeCase { "ring.bmp", bmp(ring, ring_palette), false },
        DecodeCase { "ring.gif", gif(ring, ring_palette, 0), true },
        DecodeCase { "opaque.gif", gif(ring, ring_palette, std::nullopt), false },
        DecodeCase { "ring.ico", ico(ring, ring_palette), true }),
    [](auto const& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

// Only the transparent index goes: another palette entry of the very same colour stays visible.
TEST(Decoding, GifTransparencyFollowsTheIndexNotTheColour)
{
    PictureBytes files;
    files.add("twins.gif", gif({ ".#", "#." }, { white, white }, 0));
    ImageLibrary images(std::ref(files));
    SDL_Surface* surface = images.surface("twins.gif");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(rgba_at(surface, 0, 0).a, 0);
    EXPECT_EQ(rgba_at(surface, 1, 0).a, 0xFF);
    EXPECT_EQ(rgba_at(surface, 1, 0).rgb, white);
}

TEST(Decoding, OnceEachAndNullForWhatIsMissingOrBroken)
{
    Bytes const broken { 'G', 'I', 'F', '8', '9', 'a', 1, 2, 3 };
    EXPECT_FALSE(tools::decode_picture(broken)) << "the build stops at a picture that does not decode";
    PictureBytes files;
    files.add("ring.bmp", bmp(ring, ring_palette));
    files.add("broken.gif", broken);
    ImageLibrary images(std::ref(files));
    SDL_Surface* first = images.surface("ring.bmp");
    EXPECT_EQ(images.surface("ring.bmp"), first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixels, images.picture("ring.bmp")->pixels.data()) << "the stored pixels, not a copy";
    EXPECT_EQ(files.lookups("ring.bmp"), 1);
    EXPECT_EQ(images.surface("missing.ico"), nullptr);
    EXPECT_EQ(images.surface("broken.gif"), nullptr);
    EXPECT_EQ(images.surface("broken.gif"), nullptr);
    EXPECT_EQ(files.lookups("broken.gif"), 1);
}

TEST(Decoding, StoredPicturesOfTheWrongLengthAreRefused)
{
    std::vector<std::uint32_t> const argb(6, 0xFF102030);
    Bytes stored = sdl::StoredPicture::store(3, 2, argb);
    auto read = sdl::StoredPicture::read(stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_TRUE(read->opaque);
    EXPECT_EQ(read->pixels.size(), 24u);
    stored.erase(stored.begin());
    EXPECT_FALSE(sdl::StoredPicture::read(stored)) << "a byte short";
    EXPECT_FALSE(sdl::StoredPicture::read(Bytes(8, 0))) << "shorter than its trailer";
}

// ---- Painting ----

Rgb pixel_at(SDL_Surface* surface, int x, int y)
{
    auto const* row = static_cast<Uint8 const*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = reinterpret_cast<Uint32 const*>(row)[x];
    Rgb c;
    SDL_GetRGB(pixel, surface->format, &c.r, &c.g, &c.b);
    return c;
}

// Ink: a pixel whose colour is far from the ground the text is drawn on. Faint ink counts the
// anti-aliased edges too.
enum class Ink { Solid, Faint };

bool is_ink(SDL_Surface* surface, int x, int y, Rgb ground, Ink ink = Ink::Solid)
{
    Rgb c = pixel_at(surface, x, y);
    int const distance = std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b);
    return distance > (ink == Ink::Solid ? 3 * 96 : 3 * 16);
}

struct Extent {
    int left { -1 };
    int right { -1 }; // inclusive
    int top { -1 };
    int bottom { -1 }; // inclusive
};

// Where the ink lies within a pixel rectangle.
Extent ink_within(SDL_Surface* surface, SDL_Rect area, Rgb ground, Ink ink = Ink::Solid)
{
    Extent e;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (!is_ink(surface, x, y, ground, ink))
                continue;
            if (e.left < 0 || x < e.left)
                e.left = x;
            e.right = std::max(e.right, x);
            if (e.top < 0)
                e.top = y;
            e.bottom = y;
        }
    }
    return e;
}

// The rows of a rectangle that hold ink, as runs from top to bottom (bottom inclusive).
std::vector<std::pair<int, int>> ink_rows(SDL_Surface* surface, SDL_Rect area, Rgb ground)
{
    std::vector<std::pair<int, int>> runs;
    for (int y = area.y; y < area.y + area.h; ++y) {
        if (ink_within(surface, { area.x, y, area.w, 1 }, ground).left < 0)
            continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({ y, y });
    }
    return runs;
}

Font const tahoma { "Tahoma", 14.25, Weight::Regular }; // 19 px: a space is 6 px, a line 19 px

constexpr Colour grey = 0x808080;
constexpr Colour yellow = 0x00FFFF;
constexpr Colour green = 0x008000;
constexpr Colour black = 0x000000;
constexpr Colour white_colour = 0xFFFFFF;

LabelStyle opaque(Colour back, Colour fore = black)
{
    return { .font = tahoma, .fore = fore, .back = back, .back_style = BackStyle::Opaque };
}

LabelStyle transparent(Colour fore = black)
{
    return { .font = tahoma, .fore = fore, .back_style = BackStyle::Transparent };
}

// A 240 x 160 pixel form painted onto a surface of the window's own pixel format.
class Render : public testing::Test {
protected:
    static constexpr int width = 240;
    static constexpr int height = 160;

    Render()
        : form("Test", { 0, 0, to_twips(width), to_twips(height) }, clock, fonts())
        , images(std::ref(files))
        , painter(fonts(), images)
    {
        files.add("ring.gif", gif(ring, ring_palette, 0));
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }

    ~Render() override
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Controls go on from the top of the stacking down; the last is a grey ground under all.
    void add_ground() { form.add<Label>("Ground", Rect { 0, 0, to_twips(width), to_twips(height) }, opaque(grey), ""); }

    void paint()
    {
        painter.paint(form, renderer);
        SDL_RenderPresent(renderer);
    }

    Rgb at(int x, int y) const { return pixel_at(surface, x, y); }
    Extent ink_in(SDL_Rect area, Rgb ground) const { return ink_within(surface, area, ground); }

    Clock clock;
    Form form;
    PictureBytes files;
    ImageLibrary images;
    Painter painter;
    SDL_Surface* surface { nullptr };
    SDL_Renderer* renderer { nullptr };
};

// A count that changes on every paint leaves a few of its old texts behind, not all of them; and a
// caption of spaces alone makes no block.
TEST_F(Render, TextBlocksOfChangedCaptionsDoNotPileUp)
{
    auto& count = form.add<Label>("Count", Rect { 0, 0, to_twips(100), to_twips(40) }, transparent(), "0");
    form.add<Label>("Blank", Rect { 0, 0, to_twips(width), to_twips(height) }, opaque(yellow), "    ");
    std::size_t const block = 100 * 40 * 4;
    paint();
    EXPECT_EQ(painter.text_bytes(), block) << "one block, the count's";
    for (int i = 1; i <= 200; ++i) {
        count.set_caption(std::to_string(i));
        paint();
    }
    EXPECT_GT(painter.text_bytes(), 2 * block) << "recent captions are kept";
    EXPECT_LE(painter.text_bytes(), block + Painter::unused_text_budget) << "the old ones go";
    EXPECT_EQ(at(200, 150), rgb_of(yellow));
}

TEST_F(Render, OpaqueLabelFillsItsRectangleWithItsBackColour)
{
    form.add<Label>("Panel", Rect { 300, 450, 900, 600 }, opaque(yellow), ""); // 20, 30, 60 x 40 px
    add_ground();
    paint();
    EXPECT_EQ(at(20, 30), rgb_of(yellow));
    EXPECT_EQ(at(79, 69), rgb_of(yellow));
    EXPECT_EQ(at(19, 30), rgb_of(grey));
    EXPECT_EQ(at(80, 50), rgb_of(grey));
    EXPECT_EQ(at(50, 70), rgb_of(grey));
}

TEST_F(Render, TransparentLabelShowsWhatLiesBeneath)
{
    form.add<Label>("Glass", Rect { 0, 0, 1500, 1500 }, transparent(white_colour), "Hola");
    form.add<Label>("Panel", Rect { 0, 0, 3000, 1500 }, opaque(green), "");
    add_ground();
    paint();
    EXPECT_EQ(at(80, 60), rgb_of(green));
    EXPECT_NE(ink_in({ 0, 0, 100, 20 }, rgb_of(green)).left, -1) << "its caption is drawn";
}

TEST_F(Render, UpperControlIsDrawnOverLowerAndHiddenOnesNotAtAll)
{
    form.add<Label>("Hidden", Rect { 0, 0, 3600, 2400 }, opaque(white_colour), "").hide();
    form.add<Label>("Upper", Rect { 300, 300, 600, 600 }, opaque(yellow), "");
    form.add<Label>("Lower", Rect { 600, 600, 600, 600 }, opaque(green), "");
    add_ground();
    paint();
    EXPECT_EQ(at(25, 25), rgb_of(yellow)) << "where only the upper lies";
    EXPECT_EQ(at(50, 50), rgb_of(yellow)) << "where both lie";
    EXPECT_EQ(at(70, 70), rgb_of(green)) << "where only the lower lies";
    EXPECT_EQ(at(200, 140), rgb_of(grey)) << "the hidden cover is not drawn";
}

// Runs of spaces place words: each space takes its 6 px, leading ones too.
TEST_F(Render, WrappedTextStartsWhereItsSpacesPutIt)
{
    struct Case {
        char const* caption;
        int shift_px;
    };
    auto first_ink = [&](char const* caption) {
        Form one("Test", form.rect(), clock, fonts());
        one.add<Label>("Text", Rect { 150, 150, 3000, 600 }, opaque(white_colour), caption);
        painter.paint(one, renderer);
        return ink_in({ 0, 0, width, height }, rgb_of(white_colour)).left;
    };
    int const reference = first_ink("Hola");
    ASSERT_NE(reference, -1);
    for (auto [caption, shift] : { Case { "  Hola", 12 }, Case { "      Hola", 36 } })
        EXPECT_EQ(first_ink(caption) - reference, shift) << '"' << caption << '"';
}

// Spaces that do not fit on a line carry over and indent the next one.
TEST_F(Render, SpacesCarriedOverIndentTheNextLine)
{
    // 120 px wide: "Hola" and as many spaces as fit fill the first line; three more carry over.
    int const line = fonts().line_height_px(tahoma);
    int const first_line_spaces = (120 - fonts().width_px(tahoma, "Hola")) / 6;
    std::string caption = "Hola" + std::string(first_line_spaces + 3, ' ') + "Hola";
    form.add<Label>("Text", Rect { 0, 0, 1800, 1500 }, opaque(white_colour), caption);
    form.add<Label>("Reference", Rect { 0, 1500, 1800, 900 }, opaque(white_colour), "Hola");
    paint();
    Extent second = ink_in({ 0, line, 120, line }, rgb_of(white_colour));
    Extent reference = ink_in({ 0, 100, 120, 60 }, rgb_of(white_colour));
    ASSERT_NE(second.left, -1) << "the second word is on the second line";
    EXPECT_EQ(second.left - reference.left, 3 * 6);
}

// SDL_ttf widens its picture for a glyph that reaches left of the pen or above the ascent;
// the text must still stand on the same pen start and baseline as its plain neighbours.
TEST_F(Render, GlyphsReachingOutsideTheirBoxKeepTheTextInPlace)
{
    struct Case {
        Font font;
        char const* plain;
        char const* reaching;
        int expected_shift; // of the last glyph's ink, in pixels
    };
    Font const comic { "Comic Sans MS", 27.75, Weight::Regular };
    int j_advance = 0;
    TTF_GlyphMetrics32(fonts().face(comic), 'j', nullptr, nullptr, nullptr, nullptr, &j_advance);
    for (auto const& [font, plain, reaching, shift] : { Case { tahoma, "Ella", "\u00C9lla", 0 }, Case { comic, "I", "jI", j_advance } }) {
        SCOPED_TRACE(reaching);
        auto ink_of = [&](char const* caption) {
            Form one("Test", form.rect(), clock, fonts());
            one.add<Label>("Text", Rect { 300, 300, 3000, 1500 }, LabelStyle { .font = font, .back = white_colour }, caption);
            painter.paint(one, renderer);
            return ink_in({ 0, 0, width, height }, rgb_of(white_colour));
        };
        // The last glyph of each, found by its right edge.
        auto last_glyph = [&](char const* caption) {
            Extent whole = ink_of(caption);
            return ink_in({ whole.right - 2, 0, 3, height }, rgb_of(white_colour));
        };
        Extent a = last_glyph(plain);
        Extent b = last_glyph(reaching);
        ASSERT_NE(a.right, -1);
        EXPECT_EQ(b.bottom, a.bottom) << "the same baseline";
        EXPECT_EQ(b.right - a.right, shift) << "the pen starts at the label's left";
    }
}

TEST_F(Render, CentredTextIsCentredOnEachLine)
{
    // 200 px wide at x 20: the middle is at x 120.
    form.add<Label>("Text", Rect { 300, 150, 3000, 1200 }, LabelStyle { .font = tahoma, .back = white_colour, .alignment = Alignment::Centre }, "Reglas del juego");
    paint();
    Extent ink = ink_in({ 20, 10, 200, 80 }, rgb_of(white_colour));
    ASSERT_NE(ink.left, -1);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 120, 2);
    EXPECT_NEAR(ink.right - ink.left + 1, fonts().width_px(tahoma, "Reglas del juego"), 3);
}

TEST_F(Render, AutoSizedCentredLabelKeepsItsMiddle)
{
    form.add<Label>("Item", Rect { 300, 150, 3000, 300 },
        LabelStyle { .font = tahoma, .back = yellow, .alignment = Alignment::Centre, .auto_size = AutoSize::On }, "Jugar");
    add_ground();
    paint();
    int const text = fonts().width_px(tahoma, "Jugar");
    int const left = 120 - text / 2;
    EXPECT_EQ(at(left + 1, 12), rgb_of(yellow));
    EXPECT_EQ(at(left - 2, 12), rgb_of(grey)) << "the back covers the caption's width only";
    EXPECT_EQ(at(left + text + 2, 12), rgb_of(grey));
}

// A label two and a half lines high: its third line is cut at the bottom, its fourth not drawn.
TEST_F(Render, TextIsClippedToTheLabel)
{
    int const line = fonts().line_height_px(tahoma);
    double const label_height = to_twips(line * 5 / 2);
    form.add<Label>("Text", Rect { 0, 0, 600, label_height }, transparent(), "Uno Dos Tres Mil"); // a word a line
    form.add<Label>("Sheet", Rect { 0, 0, 3600, 2400 }, opaque(white_colour), "");
    paint();
    int const bottom = to_pixels(label_height);
    Extent ink = ink_in({ 0, 0, width, height }, rgb_of(white_colour));
    ASSERT_NE(ink.top, -1);
    EXPECT_GE(ink.bottom, 2 * line) << "the third line is drawn in part";
    EXPECT_LT(ink.bottom, bottom) << "nothing below the label";
}

// Wrapped lines step by the desktop's line height at the asked size: the same word on each line
// begins its ink that many rows below the one before.
TEST_F(Render, WrappedLinesStepByTheWindowsLineHeight)
{
    struct Case {
        Font font;
        int line_px;
    };
    for (auto const& [font, line_px] : { Case { { "Tahoma", 12 }, 19 }, Case { tahoma, 23 } }) {
        SCOPED_TRACE(font.size_pt);
        Form one("Test", form.rect(), clock, fonts());
        // 60 px wide: a word a line.
        one.add<Label>("Text", Rect { 150, 0, 900, to_twips(height) }, LabelStyle { .font = font, .back = white_colour }, "Hola Hola Hola");
        painter.paint(one, renderer);
        auto rows = ink_rows(surface, { 0, 0, width, height }, rgb_of(white_colour));
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1].first - rows[0].first, line_px);
        EXPECT_EQ(rows[2].first - rows[1].first, line_px);
    }
}

// A button in view is drawn as the desktop draws one: a frame, twice as thick round the default
// button, its face, and its caption in the middle.
TEST_F(Render, ButtonShowsItsFrameFaceAndCaption)
{
    constexpr Rgb frame { 0x70, 0x70, 0x70 };
    constexpr Rgb face { 0xF0, 0xF0, 0xF0 };
    form.add<Button>("Default", Rect { 300, 300, 1215, 375 }, "Preguntas", DefaultButton::Yes); // 20, 20, 81 x 25
    form.add<Button>("Other", Rect { 300, 1200, 1215, 375 }, "Otra", DefaultButton::No);        // 20, 80
    add_ground();
    paint();
    EXPECT_EQ(at(20, 20), frame);
    EXPECT_EQ(at(21, 21), frame);
    EXPECT_EQ(at(22, 22), face);
    EXPECT_EQ(at(100, 44), frame);
    EXPECT_EQ(at(20, 80), frame);
    EXPECT_EQ(at(21, 81), face);
    for (int top : { 20, 80 }) {
        Extent caption = ink_in({ 22, top + 2, 77, 21 }, face);
        ASSERT_NE(caption.left, -1) << "the caption of the button at " << top;
        EXPECT_NEAR((caption.left + caption.right) / 2.0, 60, 2);
        EXPECT_NEAR((caption.top + caption.bottom) / 2.0, top + 12, 3);
    }
}

TEST_F(Render, PictureAtItsPlaceWithTransparentPixelsShowingTheGround)
{
    form.add<Picture>("Ring", Rect { 150, 300, 60, 60 }, "ring.gif"); // 10, 20
    add_ground();
    paint();
    EXPECT_EQ(at(10, 20), rgb_of(grey)) << "transparent corner";
    EXPECT_EQ(at(11, 20), red);
    EXPECT_EQ(at(11, 21), blue);
    EXPECT_EQ(at(13, 23), rgb_of(grey));
    EXPECT_EQ(at(14, 21), rgb_of(grey)) << "drawn at its own size";
}

// Once a picture is a texture its stored pixels are let go, once, however often it is painted.
TEST(PicturePainting, LetsGoOfThePixelsOnceTheyAreATexture)
{
    PictureBytes files;
    files.add("ring.gif", gif(ring, ring_palette, 0));
    std::vector<std::span<const unsigned char>> let_go;
    ImageLibrary images(std::ref(files), [&](std::span<const unsigned char> bytes) { let_go.push_back(bytes); });
    Painter painter(fonts(), images);
    Clock clock;
    Form form("Test", { 0, 0, to_twips(40), to_twips(40) }, clock, fonts());
    form.add<Picture>("Ring", Rect { 150, 300, 60, 60 }, "ring.gif");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    painter.paint(form, renderer);
    painter.paint(form, renderer);
    ASSERT_EQ(let_go.size(), 1u);
    EXPECT_EQ(let_go[0].data(), images.picture("ring.gif")->pixels.data());
    EXPECT_EQ(let_go[0].size(), 16u * 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST_F(Render, SingleBorderDrawsAThinDarkLineInsideThePicture)
{
    files.add("blue.bmp", bmp(Rows(8, "oooooooo"), ring_palette));
    auto& framed = form.add<Picture>("Framed", Rect { 150, 150, 120, 120 }, "blue.bmp"); // 10, 10, 8 x 8
    form.add<Picture>("Plain", Rect { 450, 150, 120, 120 }, "blue.bmp");                // 30, 10
    framed.set_border_style(BorderStyle::Single);
    add_ground();
    paint();
    for (auto [x, y] : { std::pair { 10, 10 }, { 17, 13 }, { 13, 17 }, { 10, 14 } })
        EXPECT_EQ(at(x, y), Rgb {}) << x << ", " << y;
    EXPECT_EQ(at(11, 11), blue) << "one pixel thin";
    EXPECT_EQ(at(9, 10), rgb_of(grey)) << "inside the picture's square";
    EXPECT_EQ(at(30, 10), blue) << "border style 0 draws none";
}

TEST_F(Render, ShapeIsARoundedRectangleWithFillAndBorder)
{
    form.add<Shape>("Button", Rect { 150, 150, 1800, 900 }, yellow, green); // 10, 10, 120 x 60; corners of 10
    add_ground();
    paint();
    EXPECT_EQ(at(70, 40), rgb_of(yellow));
    EXPECT_EQ(at(70, 10), rgb_of(green)) << "top edge";
    EXPECT_EQ(at(10, 40), rgb_of(green)) << "left edge";
    EXPECT_EQ(at(10, 10), rgb_of(grey)) << "rounded corner";
    EXPECT_EQ(at(129, 69), rgb_of(grey)) << "rounded corner";
}

TEST_F(Render, TooltipStandsBelowRightOfThePointerInsideTheWindow)
{
    struct Case {
        Point pointer;
        char const* where;
    };
    constexpr Rgb pale { 0xFF, 0xFF, 0xE1 };
    auto& tipped = form.add<Label>("Tipped", Rect { 300, 300, 3300, 2100 }, opaque(grey), "");
    tipped.set_tooltip("Haz Click");
    add_ground();
    for (auto [pointer, where] : { Case { { 600, 600 }, "in the open" }, Case { { 3500, 2300 }, "at the corner" } }) {
        SCOPED_TRACE(where);
        form.mouse_move({ 0, 0 });
        form.mouse_move(pointer);
        paint();
        EXPECT_EQ(ink_in({ 0, 0, width, height }, rgb_of(grey)).left, -1) << "not before the pointer rests";

        clock.advance(Form::tooltip_delay);
        ASSERT_TRUE(form.tooltip());
        paint();
        Extent box { width, -1, height, -1 };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y) == pale) {
                    box = { std::min(box.left, x), std::max(box.right, x), std::min(box.top, y), std::max(box.bottom, y) };
                }
            }
        }
        ASSERT_GE(box.right, 0) << "a pale box";
        int const px = to_pixels(pointer.x);
        int const py = to_pixels(pointer.y);
        if (px < width / 2) {
            EXPECT_GT(box.left, px);
            EXPECT_GT(box.top, py);
        }
        EXPECT_GE(box.left, 1);
        EXPECT_LE(box.right, width - 2);
        EXPECT_LE(box.bottom, height - 2);
        EXPECT_EQ(at(box.right + 1, (box.top + box.bottom) / 2), Rgb {}) << "a dark border";
        EXPECT_EQ(at((box.left + box.right) / 2, box.bottom + 1), Rgb {}) << "a dark border";
        EXPECT_NE(ink_in({ box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1 }, pale).left, -1)
            << "its text";
    }
}

// Painting reads the form; a repaint of the same form gives the same picture.
TEST_F(Render, RepaintingAnUnchangedFormGivesTheSamePixels)
{
    form.add<Label>("Text", Rect { 150, 150, 3000, 1200 }, opaque(white_colour), "Uno   Dos Tres");
    form.add<Picture>("Ring", Rect { 150, 1500, 60, 60 }, "ring.gif");
    add_ground();
    paint();
    std::vector<Rgb> first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            first.push_back(at(x, y));
    bool const dirty = form.is_dirty();
    paint();
    std::size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(at(x, y), first[i++]) << x << ", " << y;
    EXPECT_EQ(form.is_dirty(), dirty);
}

// ---- The window's own texts, each painted alone ----

class WindowText : public testing::Test {
protected:
    static constexpr int width = 673;
    static constexpr int height = 471;

    WindowText()
        : images(std::ref(files))
        , painter(fonts(), images)
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }

    ~WindowText() override
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The ink of a label's caption painted alone at a place, over whichever of black and white
    // lies farther from its colour.
    Extent ink_of(Label const& label, Rect place, std::string const& caption, Ink ink = Ink::Solid)
    {
        Rgb const fore = rgb_of(label.fore_colour());
        Colour const ground = fore.r + fore.g + fore.b > 3 * 0x80 ? 0x000000 : 0xFFFFFF;
        LabelStyle style = label.style();
        style.back = ground;
        style.back_style = BackStyle::Opaque;
        Form one("Alone", { 0, 0, to_twips(width), to_twips(height) }, clock, fonts());
        one.add<Label>(label.name(), place, style, caption);
        one.add<Label>("Ground", Rect { 0, 0, to_twips(width), to_twips(height) }, LabelStyle { .back = ground }, "");
        painter.paint(one, renderer);
        return ink_within(surface, { 0, 0, width, height }, rgb_of(ground), ink);
    }

    Clock clock;
    testing_support::ScriptedRandom random;
    app::Form1 form1 { clock, fonts(), random };
    PictureBytes files;
    ImageLibrary images;
    Painter painter;
    SDL_Surface* surface { nullptr };
    SDL_Renderer* renderer { nullptr };
};

// The longest question fills three of the question's lines, 19 px apart, and no fourth.
TEST_F(WindowText, LongestQuestionTakesThreeLines)
{
    auto const& pregunta = form1.form().label("Pregunta");
    int const line = fonts().line_height_px(pregunta.font());
    ASSERT_EQ(line, 19);
    std::string const question(quiz::entry(40).question);
    // Room for five lines, so a fourth would show.
    Rect const place { pregunta.rect().left, 0, pregunta.rect().width, to_twips(5 * line) };
    ASSERT_NE(ink_of(pregunta, place, question).left, -1);
    Rgb const ground { 0xFF, 0xFF, 0xFF };
    int const left = to_pixels(place.left);
    int const box_width = to_pixels(place.width);
    for (int band = 0; band < 3; ++band)
        EXPECT_NE(ink_within(surface, { left, band * line, box_width, line }, ground).left, -1) << "line " << band + 1;
    EXPECT_EQ(ink_within(surface, { left, 3 * line, box_width, 2 * line }, ground).left, -1) << "no fourth line";
    EXPECT_LE(3 * line, to_pixels(pregunta.rect().height)) << "three lines fit the question's box";
}

// What a caption's box would cut off is seen by painting it in a taller box: every caption of
// the window, wrapped, auto-sized or placed by its spaces, shows whole in the box it is stored with.
TEST_F(WindowText, EveryCaptionStaysInsideItsBox)
{
    int checked = 0;
    for (auto* control : form1.form().stacking()) {
        if (control->kind() != ControlKind::Label || control->rect().top >= to_twips(height))
            continue;
        auto const& label = static_cast<Label const&>(*control);
        if (label.caption().find_first_not_of(' ') == std::string::npos)
            continue;
        Rect const stored = label.bounds();
        double const taller = std::min(stored.height + to_twips(100), to_twips(height));
        Extent ink = ink_of(label, { label.rect().left, 0, label.rect().width, taller }, label.caption());
        SCOPED_TRACE(label.name() + " \"" + label.caption().substr(0, 40) + '"');
        ASSERT_NE(ink.left, -1);
        EXPECT_LT(ink.bottom, to_pixels(stored.height));
        EXPECT_GE(ink.left, to_pixels(stored.left) - 1);
        EXPECT_LT(ink.right, to_pixels(stored.right()) + 1);
        ++checked;
    }
    EXPECT_GT(checked, 40) << "the window's captions were found";
}

// Each title letter keeps its stored left, and its ink, to the faintest edge, ends before the next
// letter's left on its line, so no letter covers or touches another.
TEST_F(WindowText, TitleLettersEachEndBeforeTheNextOnTheirLine)
{
    std::vector<Label const*> labels;
    for (int i = 0; i < 32; ++i)
        labels.push_back(&form1.form().label("Jugar1", i));
    for (auto const* label : labels) {
        SCOPED_TRACE(label->name() + " \"" + label->caption() + '"');
        Extent ink = ink_of(*label, label->rect(), label->caption(), Ink::Faint);
        ASSERT_NE(ink.left, -1);
        Label const* next = nullptr;
        for (auto const* other : labels) {
            if (other->rect().top == label->rect().top && other->rect().left > label->rect().left
                && (!next || other->rect().left < next->rect().left))
                next = other;
        }
        if (next)
            EXPECT_LT(ink.right, to_pixels(next->rect().left)) << "covers " << next->name() << " \"" << next->caption() << '"';
        else
            EXPECT_LT(ink.right, width - 1) << "inside the window";
    }
}

}
